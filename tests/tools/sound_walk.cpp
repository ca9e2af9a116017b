// A scripted game on the program's real windows and its QtSounds, for scripts/measure-sounds:
// sign in, start a problem, answer it right, the next problem, a wrong answer. Prints each
// effect the game plays with the moment of the call on the monotonic clock:
// "play <seconds> <file> <moment>".
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

#include "app_windows.h"
#include "game/game_screen.h"
#include "game_window.h"
#include "players/records_file.h"
#include "qt_platform.h"
#include "qt_sound.h"
#include "shell/app.h"

using namespace varodex;

namespace {

// Seconds on the steady clock, whose epoch is unspecified, so the numbers only mean something when
// compared within one run.
double monotonic_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Names each play after the step of the script that caused it.
class LoggedSounds : public Sounds {
public:
    explicit LoggedSounds(Sounds& sounds) : sounds_(sounds) {}
    // Prints before passing the effect on, so the logged time is the moment of the call and not
    // when the sound starts; moment is set by the step that is running.
    void play(SoundEffect effect) override {
        std::printf("play %.6f %s %s\n", monotonic_seconds(), sound_file_name(effect),
                    moment.c_str());
        std::fflush(stdout);
        sounds_.play(effect);
    }
    void beep() override {
        // Written as game-beep to tell it apart from the beep line QtSounds prints through its own
        // callback in main.
        std::printf("game-beep %.6f\n", monotonic_seconds());
        sounds_.beep();
    }
    std::string moment = "-";

private:
    Sounds& sounds_;
};

// Every box takes its default answer at once.
class DefaultAnswers : public Dialogs {
public:
    DialogButton show_message(const MessageBoxRequest& request) override {
        // Prints the title so the log shows which boxes came up, then answers with the box's
        // default button without waiting.
        std::printf("box %s\n", request.title.c_str());
        return request.default_button;
    }
};

class NoPrinter : public Printer {
public:
    PrintResult print_lines(const std::string&, const std::vector<std::string>&) override {
        // Every print fails with the same message, so no printer is ever used.
        return {false, "no printer"};
    }
};

struct Step {
    // Milliseconds to wait after the previous step has finished before trying this one.
    int after_ms;
    const char* moment;
    std::function<bool()> act;  // false: not ready yet, try again shortly
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Windows close and open between screens, for example sign-in before the game, so the run must
    // not end when none is left; it ends only through std::_Exit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The optional first argument names the folder of sound files; without it the folder is empty.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // A fresh folder for the records file, so each run starts with no saved players.
    QTemporaryDir records_folder;

    ui::QtClock clock;
    ui::QtRandom random;
    ui::QtSounds qt_sounds({folder}, [] { std::printf("beep %.6f\n", monotonic_seconds()); });
    LoggedSounds sounds(qt_sounds);
    DefaultAnswers dialogs;
    NoPrinter printer;
    RecordsFile records(records_folder.path().toStdString());
    ui::AppWindows windows;
    App app(AppPorts{clock, random, sounds, dialogs, printer, records, DisplayScale{96, 1},
                     [](int) { return std::string("help\r\n"); }},
            &windows);
    windows.attach(app);

    // Null until the game screen window exists; the steps use this to wait for it.
    const auto game = [&]() -> const GameScreen* {
        auto* window = qobject_cast<ui::GameWindow*>(windows.window(WindowKind::game_screen));
        return window ? &window->presenter() : nullptr;
    };
    const auto click = [&](const QString& name) {
        QWidget* window = windows.window(WindowKind::game_screen);
        QWidget* widget = window ? window->findChild<QWidget*>(name) : nullptr;
        // A missing or hidden widget makes the step report not ready, so it is tried again 20 ms
        // later.
        if (widget == nullptr || !widget->isVisible()) return false;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return true;
    };
    // Picks the first visible answer square whose caption matches the correct answer when right is
    // true, or differs from it when false; for a correct answer of 12, a right answer clicks the
    // square showing 12.
    const auto answer = [&](bool right) {
        const GameScreen* presenter = game();
        if (presenter == nullptr) return false;
        const std::string correct = std::to_string(presenter->problem().correct_answer);
        for (int i = first_answer_square; i <= last_answer_square; ++i) {
            const Control& square = presenter->controls().puzzle_square[i];
            if (square.visible && (square.caption == correct) == right)
                return click(QStringLiteral("puzzle_square_%1").arg(i));
        }
        return false;
    };

    std::deque<Step> steps = {
        {0, "type-name",
         [&] {
             QWidget* sign_in = windows.window(WindowKind::sign_in);
             auto* box = sign_in
                             ? sign_in->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"))
                             : nullptr;
             if (box == nullptr || !box->isVisible()) return false;
             QTest::keyClicks(box, QStringLiteral("Sam Lee"));
             return true;
         }},
        {800, "sign-in",
         [&] {
             QWidget* sign_in = windows.window(WindowKind::sign_in);
             // No null check: this step only runs after the first step found the sign-in window
             // and its text box.
             auto* box = sign_in->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
             QTest::keyClick(box, Qt::Key_Return);
             return true;
         }},
        {1500, "start-problem", [&] { return click(QStringLiteral("start_image")); }},
        {1500, "right-answer", [&] { return answer(true); }},
        {2500, "next-problem", [&] { return click(QStringLiteral("start_image")); }},
        {1500, "wrong-answer", [&] { return answer(false); }},
        {2500, "next-problem", [&] { return click(QStringLiteral("start_image")); }},
        {2000, "end", [] { return true; }},
    };

    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // The moment is set before the action, so effects the action plays at once are logged under
    // this step's name.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        Step& step = steps.front();
        sounds.moment = step.moment;
        if (!step.act()) {
            // Not ready: the same step stays at the front and is tried again in 20 ms.
            timer.start(20);
            return;
        }
        steps.pop_front();
        if (steps.empty()) {
            // The last effect has played out; nothing else is measured, so no shutdown waits.
            std::fflush(stdout);
            // Ends the process at once, skipping destructors and Qt's shutdown.
            std::_Exit(0);
        }
        // The next step's wait counts from now, after this step has acted.
        timer.start(steps.front().after_ms);
    });
    app.start();
    // The first step waits 0 ms, so it is tried as soon as the event loop runs, after app.start()
    // has put up the first window.
    timer.start(steps.front().after_ms);
    return QApplication::exec();
}
