// The game screen window: redraws what changed in its presenter and forwards clicks and keys.
#include "game_window.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "control_view.h"
#include "game_widgets.h"
#include "qt_platform.h"
#include "shell_widgets.h"

namespace varodex::ui {

namespace {

// Targets of the mouse besides the squares, which go by their index.
constexpr int start_target = -1;
constexpr int player_target = -2;

const QString plain_backdrop = QStringLiteral(":/images/puzzle_square_background.svg");
const QString yellow_backdrop = QStringLiteral(":/images/puzzle_square_background_yellow.svg");

}  // namespace

GameWindow::GameWindow(std::shared_ptr<GameScreen> presenter, QWidget* parent)
    : QMainWindow(parent),
      presenter_(std::move(presenter)),
      // The game screen's entries show a check box only while checked.
      menu_binder_(
          menuBar(), [](const MenuEntry& entry) { return entry.checked; },
          [this](const std::string& name, int index) { menu_clicked(name, index); }) {
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.svg")));
    build_widgets();
    render();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    center_on_screen(*this);

    game_timer_.setSingleShot(true);
    game_timer_.setTimerType(Qt::PreciseTimer);
    connect(&game_timer_, &QTimer::timeout, this, &GameWindow::game_timer_tick);
    connect(&feedback_timer_, &QTimer::timeout, this, &GameWindow::feedback_timer_tick);
    run_timers();
}

void GameWindow::drive_timers_by_hand() {
    timers_by_hand_ = true;
    game_timer_.stop();
    feedback_timer_.stop();
}

void GameWindow::run_timers() {
    // After a click or a feedback tick that changed something, the game timer ticks at its
    // pace: the change may be one a game tick acts on. After a game tick it sleeps until the
    // presenter's next change is due.
    const unsigned long revision = presenter_->revision();
    // A game tick has just done whatever was due, so the presenter's due time holds at once.
    const bool changed = !game_ticked_ && (!timed_once_ || revision != timed_revision_);
    game_ticked_ = false;
    timed_revision_ = revision;
    timed_once_ = true;
    const bool off = closed_ || timers_by_hand_;

    if (off || !presenter_->game_timer_needed()) {
        game_timer_.stop();
    } else {
        const int pace = std::max(1, presenter_->controls().Timer1.interval_ms);
        int delay = pace;
        if (!changed) {
            // A couple of milliseconds late, so that the change is due when the tick comes;
            // never sooner than the pace, should the presenter see a change due that its tick
            // did not make.
            const double due = presenter_->game_timer_due_seconds() * 1000 + 2;
            delay = static_cast<int>(
                std::clamp(std::ceil(due), static_cast<double>(pace), 1000.0 * longest_sleep_s));
        }
        if (!game_timer_.isActive() || game_timer_.remainingTime() > delay) {
            game_timer_.start(delay);
        }
    }
    const bool feedback = !off && presenter_->feedback_timer_needed();
    if (feedback && !feedback_timer_.isActive()) feedback_timer_.start();
    if (!feedback && feedback_timer_.isActive()) feedback_timer_.stop();
}

GameWindow::~GameWindow() = default;

void GameWindow::forward(const std::function<void()>& handler) {
    if (closed_) return;
    // The host closes the window from inside a handler and deletes it later; should it go at
    // once after all, nothing here touches it again.
    QPointer<GameWindow> self(this);
    const bool was_busy = busy_;
    busy_ = true;
    handler();
    if (self.isNull()) return;
    busy_ = was_busy;
    render();
    run_timers();
}

void GameWindow::game_timer_tick() {
    if (busy_) return;
    forward([this] {
        presenter_->game_timer_tick();
        game_ticked_ = true;
    });
}

void GameWindow::feedback_timer_tick() {
    if (busy_) return;
    forward([this] { presenter_->feedback_timer_tick(); });
}

void GameWindow::menu_clicked(const std::string& name, int index) {
    forward([&] { presenter_->menu_click(name, index); });
}

void GameWindow::render() {
    if (closed_) return;
    const unsigned long revision = presenter_->revision();
    if (rendered_once_ && revision == shown_revision_) return;
    const GameScreenControls& now = presenter_->controls();
    const GameScreenControls* before = rendered_once_ ? &shown_ : nullptr;

    for (const Bound& b : bound_) {
        const Control& c = b.control(now);
        if (!b.placement) {
            apply_control(b.widget, c, before ? &b.control(*before) : nullptr);
            continue;
        }
        const Control placed = b.placement(c);
        if (before == nullptr) {
            apply_control(b.widget, placed);
        } else {
            const Control was = b.placement(b.control(*before));
            apply_control(b.widget, placed, &was);
        }
    }
    render_special(now, before);
    fit_captions(now, before);

    menu_binder_.show(presenter_->menu_bar());
    shown_ = now;
    shown_revision_ = revision;
    rendered_once_ = true;
}

void GameWindow::render_special(const GameScreenControls& now, const GameScreenControls* before) {
    if (!before || before->window_title != now.window_title) setWindowTitle(qs(now.window_title));
    if (!before || before->form_pointer != now.form_pointer) {
        centralWidget()->setCursor(cursor_for(now.form_pointer));
    }
    for (int i = 0; i < square_count; ++i) {
        const bool yellow = now.puzzle_square_background[i].yellow;
        if (!before || before->puzzle_square_background[i].yellow != yellow) {
            backdrops_[i]->set_picture(yellow ? yellow_backdrop : plain_backdrop);
        }
    }
    if (!before || before->formula_label_alignment != now.formula_label_alignment) {
        const Qt::Alignment across =
            now.formula_label_alignment == Alignment::centre  ? Qt::AlignHCenter
            : now.formula_label_alignment == Alignment::right ? Qt::AlignRight
                                                              : Qt::AlignLeft;
        formula_label_->setAlignment(across | Qt::AlignTop);
    }
    // Whether each timer runs, and the game timer's every wait, are run_timers' to say; here
    // only the feedback timer's pace.
    const auto timer = [](QTimer& qt, const TimerControl& t, const TimerControl* was) {
        if (was && was->interval_ms == t.interval_ms) return;
        qt.setInterval(t.interval_ms);
    };
    timer(feedback_timer_, now.Timer2, before ? &before->Timer2 : nullptr);
}

namespace {

// The smallest size a caption steps down to.
constexpr double smallest_points = 6;

// Steps the label's font down by half points from `points` until its text fits `room`.
void step_font_down(QLabel* label, double points, QSize room) {
    QFont font = label->font();
    for (; points > smallest_points; points -= 0.5) {
        font.setPointSizeF(points);
        label->setFont(font);
        const QSize need = label->wordWrap()
                               ? QSize(room.width(), label->heightForWidth(room.width()))
                               : label->sizeHint();
        if (need.width() <= room.width() && need.height() <= room.height()) break;
    }
}

}  // namespace

void GameWindow::fit_captions(const GameScreenControls& now, const GameScreenControls* before) {
    const Control& start = now.start_label;
    if (!before || before->start_label.caption != start.caption ||
        before->start_label.font_size != start.font_size) {
        // Inside the plate's rim, a few pixels clear of its inner line.
        const Control& plate = now.start_background_panel;
        const int rim = 7;
        step_font_down(start_label_, start.font_size > 0 ? start.font_size : 24,
                       QSize(plate.width - 2 * rim, start.height));
    }
    const Control& explanation = now.combat_answer_explanation;
    if (!before || before->combat_answer_explanation.caption != explanation.caption) {
        step_font_down(explanation_, 12, QSize(explanation.width, explanation.height));
    }
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr) {
        if (widget == start_image_) return mouse_event(start_target, widget, event);
        for (int i = 0; i < square_count; ++i) {
            if (widget == squares_[i]) return mouse_event(i, widget, event);
        }
        for (QWidget* label : player_labels_) {
            if (widget == label) return mouse_event(player_target, widget, event);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool GameWindow::mouse_event(int target, QWidget* widget, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return true;
            pressed_ = widget;
            if (target == start_target) {
                forward([this] { presenter_->start_mouse_down(); });
            } else if (target >= 0) {
                forward([this, target] { presenter_->square_mouse_down(target); });
            }
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (pressed_ != widget || !(mouse->buttons() & Qt::LeftButton)) return true;
            const QPoint at = mouse->position().toPoint();
            if (target == start_target) {
                forward([this, at] { presenter_->start_mouse_move(at.x(), at.y()); });
            } else if (target >= 0) {
                forward(
                    [this, target, at] { presenter_->square_mouse_move(target, at.x(), at.y()); });
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return true;
            // A click is a press and a release on the same control.
            const bool click =
                pressed_ == widget && widget->rect().contains(mouse->position().toPoint());
            pressed_ = nullptr;
            if (!click) return true;
            if (target == start_target) {
                forward([this] { presenter_->new_problem(); });
            } else if (target == player_target) {
                forward([this] { presenter_->player_label_click(); });
            } else {
                forward([this, target] { presenter_->answer_square_click(target); });
            }
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The second press of a double click makes no second click.
            return true;
        default: return false;
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (presenter_->controls().key_preview && !text.isEmpty() && text.at(0).unicode() < 128) {
        const char key = static_cast<char>(text.at(0).unicode());
        forward([this, key] { presenter_->combat_key_press(key); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void GameWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Now the frame is known, the window can centre itself with it.
    if (!event->spontaneous()) center_on_screen(*this);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    // The quit question may wait on a message box: the timers wait with it.
    QPointer<GameWindow> self(this);
    const bool was_busy = busy_;
    busy_ = true;
    const bool agreed = presenter_->close_requested();
    if (self.isNull()) return;
    busy_ = was_busy;
    if (!agreed) {
        event->ignore();
        render();
        run_timers();
        return;
    }
    closed_ = true;
    game_timer_.stop();
    feedback_timer_.stop();
    event->accept();
}

}  // namespace varodex::ui
