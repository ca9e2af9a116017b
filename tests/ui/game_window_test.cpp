/*
 * Drives the game window through GameWindowDriver, whose state, presenter, window and recorders
 * for sounds, dialogs, windows and records these tests use. A test sets fields of state, calls
 * open with a number, and then steps the game with start_problem, tick and run_for. Widgets are
 * checked by object name for visibility, geometry, text and cursor, and compared with what the
 * presenter's problem holds. init resets the ports and cleanup closes the window, so no test sees
 * another's window. Many tests also save a screenshot of the state they reached.
 */
#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include "game/generator.h"
#include "game_widgets.h"
#include "state/number_text.h"
#include "support/game_window_driver.h"
#include "support/window_shots.h"

using namespace varodex;

namespace {

// Counts the paints of every widget it watches.
class PaintCounter : public QObject {
public:
    // Returns false so that every event still reaches the widget. The filter only counts, and one
    // counter can watch many widgets.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Presenter texts are std::string. fromStdString reads them as UTF-8 so they can be compared with
// widget texts.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

class GameWindowTest : public QObject, testing::GameWindowDriver {
    Q_OBJECT

    QAction* menu_action(const QString& caption) {
        // findChildren searches recursively, so actions inside submenus are found too. The first
        // action whose text matches exactly is returned, or null if none does.
        for (QAction* action : window->menuBar()->findChildren<QAction*>()) {
            if (action->text() == caption) return action;
        }
        return nullptr;
    }

private slots:
    void init() { reset_ports(); }

    void cleanup() { close_window(); }

    // A fixed central size of 632 by 405 with equal minimum and maximum sizes means the window
    // cannot be resized. Before any problem, only welcome box 2 shows, Skip is visible but
    // disabled, and no square or chalk board is shown.
    void opening_screen_has_the_welcome_box_and_the_start_button() {
        open(11);
        QCOMPARE(window->windowTitle(), qs(presenter->controls().window_title));
        QCOMPARE(window->centralWidget()->size(), QSize(632, 405));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowIcon().isNull());

        auto* welcome = child<QPlainTextEdit>(QStringLiteral("initial_instructions_textbox_2"));
        QVERIFY(welcome->isVisible());
        QCOMPARE(welcome->pos(), QPoint(12, 110));
        QVERIFY(welcome->toPlainText().startsWith(QStringLiteral("Welcome to Varodex!  ")));
        QVERIFY(!shown(QStringLiteral("initial_instructions_textbox_0")));
        QVERIFY(!shown(QStringLiteral("initial_instructions_textbox_1")));

        QCOMPARE(text_of(QStringLiteral("start_label")), QStringLiteral("start"));
        QCOMPARE(text_of(QStringLiteral("game_level_label")), QStringLiteral("Level 1"));
        QCOMPARE(child(QStringLiteral("start_image"))->cursor().shape(), Qt::BitmapCursor);
        auto* skip = child<QPushButton>(QStringLiteral("skip_problem_command"));
        QVERIFY(skip->isVisible() && !skip->isEnabled());
        QCOMPARE(skip->text(), QStringLiteral("Skip Problem"));
        QCOMPARE(skip->geometry(), QRect(293, 351, 100, 25));
        for (int i = 0; i < square_count; ++i) QVERIFY(!square(i)->isVisible());
        QVERIFY(!shown(QStringLiteral("chalk_board")));

        // The design's faces, or their stand-ins on this desktop.
        const auto face = [&](const char* name) {
            return QFontInfo(child(QLatin1String(name))->font()).family();
        };
        // The stand-in as this machine draws it: itself when installed, else its fall-back.
        const auto stand_in = [](const char* family) {
            QFont font;
            font.setFamilies({QString::fromLatin1(family)});
            return QFontInfo(font).family();
        };
        // Each expected family is what QFontInfo resolves for the named family on this machine.
        // The check therefore holds whether or not that font is installed.
        QCOMPARE(face("puzzle_square_0"), stand_in("Liberation Sans"));
        QCOMPARE(face("puzzle_square_24"), stand_in("Liberation Sans Narrow"));
        QCOMPARE(face("solutions_label"), stand_in("Comic Neue"));
        QCOMPARE(QFontInfo(child(QStringLiteral("start_label"))->font()).pointSizeF(), 24.0);

        QStringList menus;
        for (QAction* action : window->menuBar()->actions()) menus << action->text();
        QCOMPARE(menus,
                 QStringList({"Level", "Ways To Play", "Options", "Settings", "Help", "Exit"}));
        testing::save_shot(*window, QStringLiteral("game_opening.png"));
    }

    void start_and_a_right_answer_follow_the_presenter() {
        open(11);
        QWidget* start = child(QStringLiteral("start_image"));
        // The pressed look comes with the button and goes when the pointer leaves it.
        QTest::mousePress(start, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(shown(QStringLiteral("start_dark")));
        QTest::mouseMove(start, QPoint(90, 10));
        QVERIFY(!shown(QStringLiteral("start_dark")));
        QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(90, 10));
        QVERIFY(!presenter->game().problem_running);

        click(start);
        QVERIFY(!shown(QStringLiteral("initial_instructions_textbox_2")));
        QVERIFY(shown(QStringLiteral("initial_instructions_textbox_0")));
        QVERIFY(!shown(QStringLiteral("start_label")) && !start->isVisible());
        // Only squares 0, 8, 16 and 24 to 28 appear, and square 1 stays hidden. Square 16 holds
        // the "?" that the answer replaces.
        for (int i : {0, 8, 16, 24, 25, 26, 27, 28}) QVERIFY(square(i)->isVisible());
        QVERIFY(!square(1)->isVisible());
        QCOMPARE(text_of(QStringLiteral("puzzle_square_16")), QStringLiteral("?"));
        QCOMPARE(text_of(QStringLiteral("formula_label")), qs(presenter->problem().formula_text));
        // Before the first tick the squares take no answer.
        QCOMPARE(square(24)->cursor().shape(), Qt::ForbiddenCursor);
        // Until the first tick, the central widget shows a wait cursor. The tick switches it to an
        // arrow and the squares to the bitmap cursor.
        QCOMPARE(window->centralWidget()->cursor().shape(), Qt::WaitCursor);

        tick();
        QCOMPARE(square(24)->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(window->centralWidget()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(shown(QStringLiteral("Q_label")) && shown(QStringLiteral("equal_sign_label")));
        QCOMPARE(text_of(QStringLiteral("instruction_label")),
                 QStringLiteral("Click on the correct answer from the purple squares below."));
        QCOMPARE(text_of(QStringLiteral("Problem_number_label")),
                 QStringLiteral("Problem  1 of 10"));
        QVERIFY(text_of(QStringLiteral("time_bonus")).startsWith(QStringLiteral("Time Bonus ")));
        testing::save_shot(*window, QStringLiteral("game_calculate_value.png"));

        // The total of 124 checked after the next tick belongs to this exact sequence of steps and
        // delays.
        run_for(4.9);
        const int right = answer_square(true);
        QVERIFY(right >= first_answer_square);
        // While the button is held, the yellow frame sits over the pressed square. Releasing hides
        // the frame and gives the answer, after which only the chosen square is left among the
        // answer squares.
        QTest::mousePress(square(right), Qt::LeftButton, {}, QPoint(5, 5));
        auto* frame = child(QStringLiteral("puzzle_square_yellow"));
        QVERIFY(frame->isVisible());
        QVERIFY(frame->geometry().contains(square(right)->geometry().center()));
        QTest::mouseRelease(square(right), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!frame->isVisible());
        QVERIFY(shown(QStringLiteral("correct_image")));
        QVERIFY(!shown(QStringLiteral("initial_instructions_textbox_0")));
        for (int i = first_answer_square; i <= last_answer_square; ++i) {
            QCOMPARE(square(i)->isVisible(), i == right);
        }
        QCOMPARE(text_of(QStringLiteral("instruction_label")),
                 QStringLiteral("Please click on next problem button."));

        // Score and the "Next Problem" caption follow on the next tick, not on the click. About a
        // second later, the correct image gives way to the first walkthrough step.
        tick();
        QCOMPARE(text_of(QStringLiteral("total_game_score_label")),
                 QStringLiteral("Total Score  124"));
        QCOMPARE(text_of(QStringLiteral("start_label")), QStringLiteral("Next Problem"));
        run_for(1.0);
        QVERIFY(!shown(QStringLiteral("correct_image")));
        QVERIFY(shown(QStringLiteral("correct_step_label_0")));
        QVERIFY(text_of(QStringLiteral("correct_step_label_0")).startsWith("Step 1."));
    }

    void figure_formula_problem_shows_its_hint() {
        state.game_code = 107;
        state.way_to_play = figure_formula_way;
        state.hint_delay = 5;
        state.new_player = false;
        // figure_formula_played is set so no first-time tip covers the board. hint_delay 5 matches
        // the five seconds run below.
        state.figure_formula_played = true;
        open(3);
        start_problem();
        for (int i = 0; i < square_count; ++i) QVERIFY(square(i)->isVisible());
        QVERIFY(!shown(QStringLiteral("formula_label")));
        // problem_column counts from 1 and the backdrop row starts at index 8, so column 1
        // highlights puzzle_square_background_8.
        const int column = presenter->problem().problem_column - 1;
        auto* backdrop =
            child<ui::PictureBox>(QStringLiteral("puzzle_square_background_%1").arg(column + 8));
        QVERIFY(backdrop->picture().endsWith(QStringLiteral("_yellow.svg")));

        run_for(5.0);
        QVERIFY(shown(QStringLiteral("formula_label")));
        QCOMPARE(text_of(QStringLiteral("formula_label")), qs(presenter->problem().hint_text[0]));
        // Once the hint is shown, the time bonus has dropped to 0.
        QCOMPARE(text_of(QStringLiteral("time_bonus")), QStringLiteral("Time Bonus  0"));
        testing::save_shot(*window, QStringLiteral("game_figure_formula_hint.png"));
    }

    void first_figure_formula_problem_shows_its_tip() {
        // Unlike the hint test, figure_formula_played is not set here, and the first problem opens
        // the tip box.
        state.way_to_play = figure_formula_way;
        state.new_player = false;
        open(5);
        start_problem();
        auto* tip = child<QPlainTextEdit>(QStringLiteral("initial_instructions_textbox_1"));
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->pos(), QPoint(41, 200));
        QVERIFY(tip->toPlainText().startsWith(QStringLiteral("You are in the \"Figure Formula")));
        // Inside the window, clear of the Skip button, every line whole, the rest scrolls.
        QVERIFY(window->centralWidget()->rect().contains(tip->geometry()));
        QVERIFY(
            !tip->geometry().intersects(child(QStringLiteral("skip_problem_command"))->geometry()));
        // lineCount counts laid-out lines and blockCount counts paragraphs. When they are equal,
        // no paragraph wrapped.
        QCOMPARE(tip->document()->lineCount(), tip->document()->blockCount());
        QVERIFY(tip->verticalScrollBar()->isVisible());
        QVERIFY(tip->verticalScrollBar()->maximum() > 0);
        testing::save_shot(*window, QStringLiteral("game_figure_formula_tip.png"));
    }

    void choose_formula_problem_offers_five_formulas() {
        state.game_code = 205;
        state.way_to_play = choose_formula_way;
        state.new_player = false;
        open(17);
        start_problem();
        QCOMPARE(text_of(QStringLiteral("instruction_label")),
                 QStringLiteral("Click on the correct answer from the checkboxes below."));
        // right becomes the index of the box whose label equals correct_choice_text. It stays -1
        // if none matches, which the next check rejects.
        int right = -1;
        for (int i = 0; i < choice_count; ++i) {
            auto* box = child<QCheckBox>(QStringLiteral("function_choice_command_%1").arg(i));
            QVERIFY(box->isVisible() && box->isEnabled() && !box->isChecked());
            const QString text = text_of(QStringLiteral("function_choice_label_%1").arg(i));
            QCOMPARE(text, qs(presenter->problem().choice_texts[i]));
            if (text == qs(presenter->problem().correct_choice_text)) right = i;
        }
        QVERIFY(right >= 0);
        testing::save_shot(*window, QStringLiteral("game_choose_formula.png"));

        // After the right box is clicked, its text moves to label 0 and the other labels hide.
        click(child(QStringLiteral("function_choice_command_%1").arg(right)));
        QVERIFY(shown(QStringLiteral("correct_image")));
        QCOMPARE(text_of(QStringLiteral("function_choice_label_0")),
                 qs(presenter->problem().correct_choice_text));
        for (int i = 1; i < choice_count; ++i) {
            QVERIFY(!shown(QStringLiteral("function_choice_label_%1").arg(i)));
        }
    }

    void wrong_answer_marks_the_square_then_the_walkthrough_follows() {
        state.game_code = 117;
        state.new_player = false;
        open(37);
        start_problem();
        run_for(2.0);
        const int wrong = answer_square(false);
        const int right = answer_square(true);
        click(square(wrong));
        QVERIFY(shown(QStringLiteral("incorrect_image")));
        // Crosses are numbered from the square index minus 23, so answer square 24 gets
        // Big_red_X_1. The cross is placed 4 pixels above its square.
        auto* cross = child(QStringLiteral("Big_red_X_%1").arg(wrong - 23));
        QVERIFY(cross->isVisible());
        QCOMPARE(cross->pos(), square(wrong)->pos() - QPoint(0, 4));
        auto* frame = child(QStringLiteral("puzzle_square_yellow_combat"));
        QVERIFY(frame->isVisible());
        // The combat frame marks the right square, and both squares stay visible. A wrong answer
        // costs 20 points and plays exactly one error sound.
        QVERIFY(frame->geometry().contains(square(right)->geometry()));
        QVERIFY(square(right)->isVisible() && square(wrong)->isVisible());
        QCOMPARE(text_of(QStringLiteral("score_label")), QStringLiteral("Score -20"));
        QCOMPARE(text_of(QStringLiteral("start_label")), QStringLiteral("Next Problem"));
        QVERIFY(start_caption_on_the_plate());
        QVERIFY(sounds.count(SoundEffect::error) == 1);
        testing::save_shot(*window, QStringLiteral("game_wrong_answer.png"));

        run_for(2.2);
        QVERIFY(!shown(QStringLiteral("incorrect_image")));
        int lines = 0;
        // Hidden step labels are skipped. Each shown label must be numbered from its own index,
        // and exactly three are shown.
        for (int k = 0; k < step_label_count; ++k) {
            const QString name = QStringLiteral("correct_step_label_%1").arg(k);
            if (!shown(name)) continue;
            ++lines;
            QVERIFY(text_of(name).startsWith(QStringLiteral("Step %1.").arg(k + 1)));
        }
        QCOMPARE(lines, 3);
        testing::save_shot(*window, QStringLiteral("game_walkthrough.png"));
    }

    void ten_problems_end_on_the_game_over_board() {
        state.new_player = false;
        open(31);
        // Each round starts a problem, waits half a second, clicks the right square, then ticks
        // and waits so the next problem can start.
        for (int n = 0; n < 10; ++n) {
            start_problem();
            run_for(0.5);
            click(square(answer_square(true)));
            tick();
            run_for(1.2);
        }
        QVERIFY(shown(QStringLiteral("chalk_board")));
        QVERIFY(shown(QStringLiteral("advanced_game_over")));
        QCOMPARE(text_of(QStringLiteral("advanced_well_done_label")),
                 QStringLiteral("Well Done, Maya!!!"));
        QCOMPARE(text_of(QStringLiteral("start_label")), QStringLiteral("show scores"));
        QVERIFY(start_caption_on_the_plate());
        // Exactly one record is appended at the end of the game. The total on the board is built
        // from that record's score with the same number formatting.
        QCOMPARE(records.appended.size(), std::size_t{1});
        QCOMPARE(text_of(QStringLiteral("total_game_score_label")),
                 qs("Total Score " + signed_blank_number_text(records.appended[0].score)));
        testing::save_shot(*window, QStringLiteral("game_over.png"));

        // The board goes after about four seconds; "show scores" hands over to the summary.
        run_for(3.0);
        QVERIFY(!shown(QStringLiteral("chalk_board")));
        click(child(QStringLiteral("start_image")));
        QVERIFY(windows.is_open(WindowKind::summary));
        // The game window goes away only after the event loop runs, so QTRY_VERIFY polls the
        // pointer until it is null.
        QTRY_VERIFY(window.isNull());
    }

    void a_tick_that_changes_nothing_repaints_nothing() {
        open(11);
        // The first paints are flushed before the counter is installed, so only paints caused by
        // the ticks are counted.
        QCoreApplication::processEvents();  // the first paints
        PaintCounter counter;
        const auto widgets = window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) widget->installEventFilter(&counter);
        const unsigned long revision = presenter->revision();
        for (int i = 0; i < 5; ++i) tick();
        QCoreApplication::processEvents();
        // Five ticks leave the presenter revision unchanged and cause no paint. The click that
        // starts a problem does repaint, which shows the counter works.
        QCOMPARE(presenter->revision(), revision);
        QCOMPARE(counter.paints, 0);

        click(child(QStringLiteral("start_image")));
        QCoreApplication::processEvents();
        QVERIFY(counter.paints > 0);
    }

    void closing_asks_once_and_no_keeps_the_game() {
        open(11);
        start_problem();
        // Dialog answers are queued beforehand. With "no", close is refused, the window stays and
        // the problem keeps running.
        dialogs.answers = {DialogButton::no};
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QCOMPARE(qs(dialogs.shown[0].text), QStringLiteral("Are You Sure You Want To Quit?"));
        QVERIFY(presenter->game().problem_running);

        dialogs.answers = {DialogButton::yes};
        // The second close asks again, so two dialogs are recorded in total. "yes" lets the window
        // close and opens the goodbye window.
        QVERIFY(window->close());
        QCOMPARE(dialogs.shown.size(), std::size_t{2});
        QVERIFY(windows.is_open(WindowKind::goodbye));
    }

    void menu_choices_reach_the_presenter() {
        open(11);
        QAction* off = menu_action(QStringLiteral("Off"));
        QVERIFY(off != nullptr);
        off->trigger();
        QTRY_VERIFY(!state.sound_on);
        // The check marks come from the presenter, so On must be unchecked once Off is chosen.
        QTRY_VERIFY(menu_action(QStringLiteral("Off"))->isChecked());
        QVERIFY(!menu_action(QStringLiteral("On"))->isChecked());
        // Choosing a checked entry again leaves its mark as the presenter has it.
        menu_action(QStringLiteral("Off"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY(menu_action(QStringLiteral("Off"))->isChecked());

        // Choose Formula is disabled here. Picking another way to play replaces this window with a
        // new game screen without asking anything.
        QVERIFY(!menu_action(QStringLiteral("Choose Formula"))->isEnabled());
        menu_action(QStringLiteral("Figure Formula and Calculate"))->trigger();
        QTRY_VERIFY(window.isNull());
        QCOMPARE(state.way_to_play, figure_formula_way);
        QVERIFY(windows.is_open(WindowKind::game_screen));
        QVERIFY(dialogs.shown.empty());
    }

    void a_menu_click_is_handled_at_once_and_its_action_lives_on() {
        open(11);
        // QPointer becomes null if the action is deleted, so it shows whether triggering destroys
        // the menu action.
        QPointer<QAction> off = menu_action(QStringLiteral("Off"));
        QVERIFY(!off.isNull());
        off->trigger();
        // No event loop has run: the click reached the presenter inside the trigger.
        QVERIFY(!state.sound_on);
        QVERIFY(!off.isNull());
        QVERIFY(off->isChecked());
        QVERIFY(!menu_action(QStringLiteral("On"))->isChecked());
    }

    // In combat the Skip button is enabled during a problem, and the score line names player P.
    // Clicking the player label adds exactly one beep.
    void combat_labels_beep_when_clicked() {
        set_game_kind(state, combat_kind);
        open(11);
        start_problem();
        QVERIFY(shown(QStringLiteral("p_player_label")));
        QVERIFY(child<QPushButton>(QStringLiteral("skip_problem_command"))->isEnabled());
        QCOMPARE(text_of(QStringLiteral("total_game_score_label")), QStringLiteral("P's Score  0"));
        const int beeps = sounds.beeps;
        click(child(QStringLiteral("p_player_label")));
        QCOMPARE(sounds.beeps, beeps + 1);
        testing::save_shot(*window, QStringLiteral("game_combat.png"));

        // Skipping behaves like a finished problem: the start caption offers the next one and the
        // walkthrough appears.
        click(child(QStringLiteral("skip_problem_command")));
        QCOMPARE(text_of(QStringLiteral("start_label")), QStringLiteral("Next Problem"));
        QVERIFY(shown(QStringLiteral("correct_step_label_0")));
    }
};

QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
