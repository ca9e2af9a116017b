/*
 * Tests the sign-in window over a real records file built in a temporary folder, with recorder
 * fakes for dialogs, windows and sounds. init runs before every test: it writes four player lines,
 * loads their names into a fresh SharedState and resets the fakes. That way each test starts from
 * the same four players. Tests find controls by object name, then type, click or press keys. They
 * check the state fields, the dialogs shown and which windows the recorder has open.
 */
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "players/records_file.h"
#include "sign_in_window.h"
#include "support/fakes.h"
#include "support/window_shots.h"

using namespace varodex;

// Types the text key by key; QTest::keyClicks takes ASCII only.
void type(QWidget* widget, const QString& text) {
    // Each character goes out as a press and release with Key_unknown and the character as the
    // event text, so a line edit inserts it even when it is not ASCII.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

class SignInWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        QFile file(folder_.filePath(QStringLiteral("amath.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four lines with CRLF endings; the fourth name contains non-ASCII letters, which later
        // tests depend on.
        file.write(
            "\"Ann Lee\",\"12-01-2026\",203,#FALSE#,900,30,2\r\n"
            "\"Bo Diaz\",\"12-01-2026\",101,#FALSE#,400,30,0\r\n"
            "\"Chidi Okafor\",\"12-02-2026\",215,#TRUE#,1300,45,1\r\n"
            "\"Zoë Ünal\",\"12-03-2026\",104,#FALSE#,650,20,0\r\n");
        file.close();
        // The records reader is rebuilt over the freshly written file each time, and reading the
        // names must succeed before any window is made.
        records_ = std::make_unique<RecordsFile>(folder_.path().toStdString());
        state_ = SharedState{};
        QVERIFY(records_->read_player_names(state_).ok());
        // The fakes are reset so dialogs, window events and sounds left over from the previous
        // test cannot leak in.
        dialogs_ = {};
        windows_ = {};
        sounds_.clear();
    }

    void shows_the_players_and_signs_in_the_one_picked() {
        ui::SignInWindow window(std::make_shared<SignIn>(state_, ports()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Varodex"));
        auto* list = window.findChild<QListView*>(QStringLiteral("player_name_list"));
        auto* textbox = window.findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
        auto* ok = window.findChild<QPushButton*>(QStringLiteral("ok_button"));
        QVERIFY(list && textbox && ok);
        // The list shows the four file lines in file order, with the non-ASCII name at row 3.
        QCOMPARE(list->model()->rowCount(), 4);
        QCOMPARE(list->model()->index(3, 0).data().toString(), QStringLiteral("Zoë Ünal"));
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
        // With nothing typed and nothing selected, OK starts disabled.
        QVERIFY(!ok->isEnabled());
        // Both buttons show the hand picture as their pointer.
        auto* exit = window.findChild<QPushButton*>(QStringLiteral("exit_command"));
        for (const QPushButton* button : {ok, exit}) {
            QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
            QVERIFY(!button->cursor().pixmap().isNull());
        }

        // Typing any text enables OK.
        QTest::keyClicks(textbox, QStringLiteral("Dee"));
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(2, 0)).center());
        QCOMPARE(window.presenter().controls().player_name_list.list_index, 2);

        testing::save_shot(window, QStringLiteral("sign_in.png"));

        // Return on the list signs in the selected row, not the typed text. The state gets that
        // player's full name, first name, game code 215 and the time trial kind, plus one click
        // sound.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(state_.player_name, std::string("Chidi Okafor"));
        QCOMPARE(state_.first_name, std::string("Chidi"));
        QCOMPARE(state_.game_code, 215);
        QCOMPARE(state_.game_kind, time_trial_kind);
        QVERIFY(window.presenter().name_chosen());
        QVERIFY(windows_.is_open(WindowKind::game_screen));
        QCOMPARE(sounds_.count(SoundEffect::click), std::size_t{1});
    }

    void refuses_a_known_name_in_other_letter_case() {
        ui::SignInWindow window(std::make_shared<SignIn>(state_, ports()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* textbox = window.findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
        auto* ok = window.findChild<QPushButton*>(QStringLiteral("ok_button"));
        // The fourth name typed in lower case counts as already taken. Return shows a Name Error
        // box, disables OK, keeps the text as typed and opens no window.
        type(textbox, QStringLiteral("zoë ünal"));
        QTest::keyClick(textbox, Qt::Key_Return);
        QCOMPARE(dialogs_.shown.size(), std::size_t{1});
        QCOMPARE(dialogs_.shown[0].title, std::string("Name Error"));
        QVERIFY(!ok->isEnabled());
        QCOMPARE(textbox->text(), QStringLiteral("zoë ünal"));
        QVERIFY(windows_.events.empty());

        // Appending a word makes the name new, so OK is enabled again and clicking it signs in
        // under exactly that text.
        QTest::keyClicks(textbox, QStringLiteral(" Two"));
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(state_.player_name, std::string("zoë ünal Two"));
        QVERIFY(windows_.is_open(WindowKind::game_screen));
    }

    void a_double_click_signs_in_too() {
        ui::SignInWindow window(std::make_shared<SignIn>(state_, ports()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = window.findChild<QListView*>(QStringLiteral("player_name_list"));
        const QPoint where = list->visualRect(list->model()->index(0, 0)).center();
        // The single click selects row 0 first; the double click on the same point then signs that
        // player in.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(state_.player_name, std::string("Ann Lee"));
        QVERIFY(state_.figure_formula_played);
        QVERIFY(windows_.is_open(WindowKind::game_screen));
    }

    void closing_asks_first_and_no_keeps_the_window() {
        ui::SignInWindow window(std::make_shared<SignIn>(state_, ports()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close() returns false while the quit question is answered no, and the window stays up.
        // Answered yes, it closes and opens goodbye; the question is asked once per close attempt.
        dialogs_.answers = {DialogButton::no};
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(dialogs_.shown.at(0).text, std::string("Are You Sure You Want To Quit?"));

        dialogs_.answers = {DialogButton::yes};
        QVERIFY(window.close());
        QVERIFY(windows_.is_open(WindowKind::goodbye));
        QCOMPARE(dialogs_.shown.size(), std::size_t{2});
    }

private:
    // Bundles references to the member fakes and the records reader, so they outlive any window
    // built in a test. It dereferences records_, which init must have set first.
    SignInPorts ports() { return {dialogs_, windows_, sounds_, *records_}; }

    // Lives as long as the test object, so the same folder is reused and init rewrites the file
    // before each test.
    QTemporaryDir folder_;
    std::unique_ptr<RecordsFile> records_;
    SharedState state_;
    testing::DialogRecorder dialogs_;
    testing::WindowRecorder windows_;
    testing::SoundRecorder sounds_;
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(SignInWindowTest)
#include "sign_in_window_test.moc"
