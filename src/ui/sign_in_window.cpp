// Shows the sign-in presenter's controls and passes on the player's typing and clicks.
#include "sign_in_window.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

#include "qt_platform.h"
#include "shell_widgets.h"

namespace varodex::ui {

namespace {

// Comic Sans MS where the desktop has it, else its free look-alike.
QFont design_font(double points, bool bold = false) {
    // Families are tried in order, so Liberation Sans is used only when neither Comic face is on
    // the desktop. Calls that pass a number first pick this overload, not the shared one in
    // shell_widgets.h that takes a family name.
    QFont font;
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                      QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Maps the presenter's pointer to a Qt cursor; any value without its own case gets the arrow.
QCursor cursor_for(Pointer pointer) {
    switch (pointer) {
        case Pointer::hand: {
            // The picture of hand_icon_image, drawn once: every render sets the pointers.
            static const QCursor hand = hand_pointer();
            return hand;
        }
        case Pointer::no_drop: return Qt::ForbiddenCursor;
        case Pointer::busy: return Qt::WaitCursor;
        default: return Qt::ArrowCursor;
    }
}

// The pixmap is filled with transparent first, so the pixels the SVG does not cover stay
// see-through over the window's background.
QPixmap picture(const QString& resource, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// Only visibility, enabled state and pointer are set here; each caller sets the caption in the way
// its widget kind needs.
void show_control(QWidget* widget, const Control& control) {
    widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    widget->setCursor(cursor_for(control.pointer));
}

// Both the main Return key and the keypad Enter key count.
bool is_enter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

// The names of the presenter's list, which stay put while the window lives.
class NameListModel : public QAbstractListModel {
public:
    // shown_ starts at the list's length, and rowCount reports shown_ rather than the live size,
    // so the view learns of a new length only through refresh.
    NameListModel(const PlayerNames& names, QObject* parent)
        : QAbstractListModel(parent), names_(names), shown_(names.size()) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat: only the invisible root has rows.
        return parent.isValid() ? 0 : static_cast<int>(shown_);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Rows past shown_ get nothing back, even if the presenter's list is longer by now.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        // Only rows the view asks for are turned into text, so a long list costs nothing until it
        // scrolls into sight.
        const std::string_view name = names_[static_cast<std::size_t>(index.row())];
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    // Shows the names again when the presenter's list has changed its length.
    void refresh() {
        // Only the count is compared. The reset makes the view drop its cached rows and its
        // selection; render restores the selection from list_index straight after.
        if (shown_ == names_.size()) return;
        beginResetModel();
        shown_ = names_.size();
        endResetModel();
    }

private:
    // A reference into the presenter's controls, so the names are read where they are and not
    // copied.
    const PlayerNames& names_;
    std::size_t shown_;
};

// build must make every widget before render fills them; place_on_screen runs after build has
// fixed the size, because the presenter places the window by its width and height.
SignInWindow::SignInWindow(std::shared_ptr<SignIn> presenter, QWidget* parent)
    : QWidget(parent), presenter_(std::move(presenter)) {
    setObjectName(QStringLiteral("name_form"));
    build();
    render();
    place_on_screen();
    player_name_textbox->setFocus();
}

SignInWindow::~SignInWindow() = default;

void SignInWindow::build() {
    // The same fixed size is reported to the presenter in place_on_screen.
    setFixedSize(client_width, client_height);
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.svg")));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC8, 0xF0, 0xFF));
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    setPalette(palette);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(24, 18, 80, 80);
    Image1->setPixmap(picture(QStringLiteral(":/images/icon.svg"), QSize(80, 80)));

    Label1[0] = new QLabel(this);
    Label1[0]->setObjectName(QStringLiteral("Label1_0"));
    Label1[0]->setGeometry(120, 16, 340, 44);
    Label1[0]->setFont(design_font(22, true));

    Label1[1] = new QLabel(this);
    Label1[1]->setObjectName(QStringLiteral("Label1_1"));
    Label1[1]->setGeometry(120, 60, 340, 32);
    Label1[1]->setFont(design_font(15));
    QPalette purple = Label1[1]->palette();
    purple.setColor(QPalette::WindowText, QColor(0x7B, 0x2F, 0xBF));
    Label1[1]->setPalette(purple);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(24, 120, 440, 30);
    Label2->setWordWrap(true);
    Label2->setFont(design_font(10.5));

    player_name_textbox = new QLineEdit(this);
    player_name_textbox->setObjectName(QStringLiteral("player_name_textbox"));
    player_name_textbox->setGeometry(24, 162, 320, 30);
    player_name_textbox->setFont(design_font(12));

    ok_button = new QPushButton(this);
    ok_button->setObjectName(QStringLiteral("ok_button"));
    ok_button->setGeometry(360, 161, 96, 32);
    ok_button->setFont(design_font(12, true));
    // Not auto-default, so Enter reaches the presenter only through the text box's and the list's
    // own key handling.
    ok_button->setAutoDefault(false);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(24, 210, 432, 26);
    Label3->setFont(design_font(10.5));

    player_name_list = new QListView(this);
    player_name_list->setObjectName(QStringLiteral("player_name_list"));
    player_names_ = new NameListModel(presenter_->controls().player_name_list.items, this);
    player_name_list->setModel(player_names_);
    // Uniform heights let the view lay out rows without measuring each name.
    player_name_list->setUniformItemSizes(true);
    player_name_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    player_name_list->setGeometry(24, 240, 320, 140);
    player_name_list->setFont(design_font(12));
    player_name_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets eventFilter see Enter on the list before the view acts on it.
    player_name_list->installEventFilter(this);

    exit_command = new QPushButton(this);
    exit_command->setObjectName(QStringLiteral("exit_command"));
    exit_command->setGeometry(360, 348, 96, 32);
    exit_command->setFont(design_font(12, true));
    exit_command->setAutoDefault(false);

    // textEdited fires only for the player's own typing, not for setText in render, so showing the
    // presenter's text never sends it back.
    connect(player_name_textbox, &QLineEdit::textEdited, this, [this](const QString& text) {
        forward([&](SignIn& p) { p.player_name_textbox_change(text.toStdString()); });
    });
    connect(player_name_textbox, &QLineEdit::returnPressed, this,
            [this] { forward([](SignIn& p) { p.player_name_textbox_key_press(enter_key); }); });
    connect(ok_button, &QPushButton::clicked, this,
            [this] { forward([](SignIn& p) { p.ok_button_click(); }); });
    connect(exit_command, &QPushButton::clicked, this,
            [this] { forward([](SignIn& p) { p.exit_command_click(); }); });
    // The selection also changes while render selects the presenter's row; rendering_ keeps that
    // change from being sent back. A cleared selection sends row -1.
    connect(player_name_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                if (rendering_) return;
                const int row = selected_row();
                forward([row](SignIn& p) { p.player_name_list_click(row); });
            });
    connect(player_name_list, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) forward([](SignIn& p) { p.player_name_list_dbl_click(); });
    });
}

// With no primary screen the window stays where Qt puts it.
void SignInWindow::place_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    // The presenter works out the position and stores it in name_form's left and top, measured
    // from the screen's corner; adding the area's origin places it on that screen.
    presenter_->place_window(area.width(), area.height(), width(), height());
    const Control& form = presenter_->controls().name_form;
    move(area.left() + form.left, area.top() + form.top);
}

template <typename Handler>
void SignInWindow::forward(Handler handler) {
    // A handler can close this window, and the host may delete it at once.
    const QPointer<SignInWindow> alive(this);
    handler(*presenter_);
    if (alive) render();
}

void SignInWindow::render() {
    const SignInControls& c = presenter_->controls();
    // Set for the whole pass, so selection changes made below are not forwarded as clicks.
    rendering_ = true;
    setWindowTitle(qs(c.name_form.caption));
    const auto label = [](QLabel* widget, const Control& control) {
        // A caption is set only when it differs, so an unchanged label is not set again.
        if (widget->text() != qs(control.caption)) widget->setText(qs(control.caption));
        show_control(widget, control);
    };
    label(Label1[0], c.Label1[0]);
    label(Label1[1], c.Label1[1]);
    label(Label2, c.Label2);
    label(Label3, c.Label3);
    show_control(Image1, c.Image1);

    // The presenter only ever holds what was typed; setting it again would move the cursor.
    if (player_name_textbox->text() != qs(c.player_name_textbox.caption))
        player_name_textbox->setText(qs(c.player_name_textbox.caption));
    show_control(player_name_textbox, c.player_name_textbox);
    ok_button->setText(qs(c.ok_button.caption));
    show_control(ok_button, c.ok_button);
    exit_command->setText(qs(c.exit_command.caption));
    show_control(exit_command, c.exit_command);

    const NameListControl& list = c.player_name_list;
    // Refreshed before selecting, so an index for a newly added row exists in the model.
    player_names_->refresh();
    // Example: the presenter holds 3 and nothing is highlighted (-1), so the selection is cleared
    // and row 3 selected; when the presenter holds -1, clearing is all.
    if (selected_row() != list.list_index) {
        player_name_list->clearSelection();
        if (list.list_index >= 0) {
            player_name_list->selectionModel()->select(player_names_->index(list.list_index),
                                                       QItemSelectionModel::Select);
        }
    }
    show_control(player_name_list, list);
    rendering_ = false;
}

int SignInWindow::selected_row() const {
    // Single selection, so at most one index comes back.
    const QModelIndexList selected = player_name_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void SignInWindow::closeEvent(QCloseEvent* event) {
    const QPointer<SignInWindow> alive(this);
    // The presenter decides; the question it asks may end with this window deleted.
    const bool may_close = presenter_->query_unload();
    // If the window is gone, the event is neither accepted nor ignored.
    if (!alive) return;
    if (may_close) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Enter on the list goes to the presenter and is consumed, so the view does not also act on it;
// every other event takes the normal path.
bool SignInWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == player_name_list && event->type() == QEvent::KeyPress &&
        is_enter(static_cast<QKeyEvent*>(event))) {
        forward([](SignIn& p) { p.player_name_list_key_press(enter_key); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace varodex::ui
