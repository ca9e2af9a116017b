// The fonts, pictures, hand pointer, labels and centring the shell's windows share.
#include "shell_widgets.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QVariant>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

#include "qt_platform.h"

namespace varodex::ui {

// Puts the requested family first and then a substitute with matching metrics, used when the first
// family is missing. Families not listed here get no substitute.
QFont design_font(const QString& family, double points, bool bold) {
    QStringList families{family};
    if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif")) {
        families << QStringLiteral("Liberation Sans");
    } else if (family == QLatin1String("Arial Narrow")) {
        families << QStringLiteral("Liberation Sans Narrow");
    } else if (family == QLatin1String("Comic Sans MS")) {
        families << QStringLiteral("Comic Neue");
    } else if (family == QLatin1String("Times New Roman")) {
        families << QStringLiteral("Liberation Serif");
    }
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void center_on_screen(QWidget& window) {
    // Uses the window's own screen, else the primary screen; with neither, the window is not
    // moved.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Takes the larger of the frame size and the client size, so a frame not yet known still
    // counts at least the client area.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    // The window sits 200/1440 of an inch above centre. At 96 dpi that is qRound(13.33) = 13
    // pixels.
    const int lift = qRound(200.0 * screen->logicalDotsPerInchY() / 1440.0);
    // For example, on a 1920×1080 screen a 459×343 window goes to x = 730 and y = 368 − 13 = 355.
    window.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2 - lift);
}

// Tries the resource as SVG first, then as a raster picture. If it is missing or neither loads, it
// paints a vertical gradient from the top colour to the bottom colour.
void paint_picture(QPainter& painter, const QRect& area, const QString& resource,
                   const QColor& fallback_top, const QColor& fallback_bottom) {
    if (QFile::exists(resource)) {
        QSvgRenderer renderer(resource);
        if (renderer.isValid()) {
            renderer.render(&painter, area);
            return;
        }
        const QPixmap picture(resource);
        if (!picture.isNull()) {
            painter.drawPixmap(area, picture);
            return;
        }
    }
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, fallback_top);
    gradient.setColorAt(1, fallback_bottom);
    painter.fillRect(area, gradient);
}

void paint_splash_backdrop(QPainter& painter, const QRect& area) {
    // When the backdrop resource is missing or unreadable, the fallback gradient runs between
    // these two colours.
    paint_picture(painter, area, QStringLiteral(":/images/startup_form.svg"),
                  QColor(0x1B, 0x14, 0x64), QColor(0x5E, 0x1A, 0x8C));
}

QCursor hand_pointer() {
    const QString resource = QStringLiteral(":/images/hand_icon_image.svg");
    if (QFile::exists(resource)) {
        QSvgRenderer renderer(resource);
        if (renderer.isValid()) {
            // Renders the SVG into a transparent 32×32 pixmap. The hot spot at (8, 0) is the point
            // that clicks.
            QPixmap picture(32, 32);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            renderer.render(&painter);
            painter.end();
            return QCursor(picture, 8, 0);
        }
    }
    // Without a usable picture, the system's pointing-hand cursor is used.
    return QCursor(Qt::PointingHandCursor);
}

DisplayScale primary_display_scale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, it returns a default-constructed DisplayScale.
    if (!screen) return {};
    return {screen->logicalDotsPerInch(), screen->devicePixelRatio()};
}

QColor to_qcolor(Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

void show_label(QLabel& label, const Control& control) {
    label.setText(qs(control.caption));
    // Uses the exact size only when both width and height are positive. Otherwise the label is
    // only moved and then sized to its text.
    if (control.width > 0 && control.height > 0) {
        label.setGeometry(control.left, control.top, control.width, control.height);
    } else {
        label.move(control.left, control.top);
        label.adjustSize();
    }
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, to_qcolor(control.fore));
    label.setPalette(palette);
    label.setVisible(control.visible);
    label.setEnabled(control.enabled);
}

// Only labels and buttons are fitted. The designed point size is stored in a property on the first
// call, so later calls start again from the design size rather than from a size already shrunk.
void fit_caption(QWidget& widget) {
    auto* label = qobject_cast<QLabel*>(&widget);
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (!label && !button) return;
    const char* const designed = designed_points_property;
    QVariant points_value = widget.property(designed);
    if (!points_value.isValid()) {
        points_value = widget.font().pointSizeF();
        widget.setProperty(designed, points_value);
    }
    double points = points_value.toDouble();
    if (points <= 0) return;
    const QString text = label ? label->text() : button->text();
    const QVariant room_width = widget.property(room_width_property);
    // With a room-width property, the width is limited and the height is not; the widget is then
    // resized to its text at the end.
    const QSize room = room_width.isValid() ? QSize(room_width.toInt(), QWIDGETSIZE_MAX)
                                            : widget.contentsRect().size();
    QFont font = widget.font();
    constexpr double smallest_points = 6;
    // Shrinks in 0.5-point steps until the text fits or the next step would fall below 6 points.
    // For example, a 9-point caption that first fits at 8 ends at 8. A caption still too wide at 6
    // stays at 6.
    for (;; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        bool fits = true;
        if (label && label->wordWrap()) {
            // The font must be set on the label before heightForWidth, because that call measures
            // with the widget's own font.
            widget.setFont(font);
            fits = label->heightForWidth(room.width()) <= room.height();
            // A word longer than the line is cut, not broken.
            for (const QString& word :
                 text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                fits = fits && metrics.horizontalAdvance(word) <= room.width();
            }
        } else {
            // A button's frame takes a few pixels on each side.
            const int margin = button ? 8 : 0;
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                // Each line of a multi-line caption must fit on its own.
                fits = fits && metrics.horizontalAdvance(line) + margin <= room.width();
            }
        }
        if (fits || points - 0.5 < smallest_points) break;
    }
    // The font is set only when the size changed. For wrapped labels it was already set inside the
    // loop.
    if (widget.font().pointSizeF() != points) widget.setFont(font);
    if (room_width.isValid()) widget.adjustSize();
}

QLabel* backdrop_label(QWidget* parent, const char* name, const Control& control, const QFont& font,
                       Qt::Alignment alignment) {
    // Builds a named label with the given font and alignment, then applies the control's text,
    // geometry, colour and state.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(alignment);
    show_label(*label, control);
    return label;
}

}  // namespace varodex::ui
