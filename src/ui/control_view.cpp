// Copies a control's data onto its widget, and a menu's data onto a menu bar.
#include "control_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "qt_platform.h"
#include "shell_widgets.h"

namespace varodex::ui {

const QCursor& hand_cursor() {
    // The cursor is built once, on the first call, and shared after that. It is drawn on a
    // transparent 32×32 pixmap with its hot spot at (12, 1). If the picture cannot be read, the
    // system's pointing hand is used instead.
    static const QCursor cursor = [] {
        QSvgRenderer renderer(QStringLiteral(":/images/hand_icon_image.svg"));
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        if (!renderer.isValid()) return QCursor(Qt::PointingHandCursor);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        return QCursor(pixmap, 12, 1);
    }();
    return cursor;
}

QCursor cursor_for(Pointer pointer) {
    // Pointer::normal, and any value not listed here, falls through to the arrow.
    switch (pointer) {
        case Pointer::hand: return hand_cursor();
        case Pointer::no_drop: return QCursor(Qt::ForbiddenCursor);
        case Pointer::busy: return QCursor(Qt::WaitCursor);
        case Pointer::normal: break;
    }
    return QCursor(Qt::ArrowCursor);
}

namespace {

void set_caption(QWidget* widget, const std::string& caption) {
    // A label is resized to its text only while it has no width yet or carries the "autosize"
    // property. Widgets that are neither labels nor buttons ignore the caption.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(qs(caption));
        if (label->width() == 0 || label->property("autosize").toBool()) label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(qs(caption));
    }
}

void set_colours(QWidget* widget, const Control& c) {
    const QColor fore = to_qcolor(c.fore);
    const QColor back = to_qcolor(c.back);
    // A disabled control keeps its colours but its text fades halfway into the background,
    // so a button that cannot be pressed looks it.
    const QColor faded((fore.red() + back.red()) / 2, (fore.green() + back.green()) / 2,
                       (fore.blue() + back.blue()) / 2);
    QPalette palette = widget->palette();
    // Only the Active and Inactive text roles get the plain colour; the Disabled group gets the
    // faded one. Window and Button are set without a group, so they apply to every group.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, fore);
        }
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, faded);
    }
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    widget->setPalette(palette);
}

}  // namespace

void apply_control(QWidget* widget, const Control& now, const Control* before) {
    // With no `before`, this is the widget's first showing and every property is applied.
    const bool all = before == nullptr;
    if (all || before->caption != now.caption) set_caption(widget, now.caption);
    if (all || before->fore != now.fore || before->back != now.back) set_colours(widget, now);
    const bool new_font = all || before->font_size != now.font_size;
    if (new_font) {
        // A font size of zero or less leaves the widget's font alone. A positive size is also
        // stored under designed_points_property.
        if (now.font_size > 0) {
            QFont font = widget->font();
            font.setPointSizeF(now.font_size);
            widget->setFont(font);
            widget->setProperty(designed_points_property, now.font_size);
            if (widget->property("autosize").toBool()) widget->adjustSize();
        }
    }
    const bool moved = all || before->left != now.left || before->top != now.top ||
                       before->width != now.width || before->height != now.height;
    if (moved) {
        // A full geometry is set only for a positive width and height on a widget that is not
        // autosized. Otherwise only the position changes, keeping the size that adjustSize gave.
        if (now.width > 0 && now.height > 0 && !widget->property("autosize").toBool()) {
            widget->setGeometry(now.left, now.top, now.width, now.height);
        } else {
            widget->move(now.left, now.top);
        }
    }
    // A caption in a box of its own stays inside it, whatever face draws it; a few captions
    // are fitted by their window, to a room of their own.
    const bool keeps_to_a_box =
        !widget->property("autosize").toBool() || widget->property(room_width_property).isValid();
    // The caption is fitted only after a change that can move or resize its text. It also needs a
    // box to fit into: the widget is not autosized, or it has a room width. Widgets that their
    // window fits are skipped.
    if ((new_font || moved || all || before->caption != now.caption) && keeps_to_a_box &&
        !widget->property("fitted_by_window").toBool()) {
        fit_caption(*widget);
    }
    if (all || before->enabled != now.enabled) widget->setEnabled(now.enabled);
    if (all || before->checked != now.checked) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The checked state reaches only checkable buttons; other widgets ignore it.
            if (button->isCheckable()) button->setChecked(now.checked);
        }
    }
    if (all || before->pointer != now.pointer) {
        // The normal pointer is the container's, so the window's busy pointer shows over it.
        if (now.pointer == Pointer::normal) {
            // Unsetting the cursor lets the widget inherit its parent's cursor.
            widget->unsetCursor();
        } else {
            widget->setCursor(cursor_for(now.pointer));
        }
    }
    if (all || before->visible != now.visible) widget->setVisible(now.visible);
}

}  // namespace varodex::ui
