/*
 * Tests the help window built over a HelpViewer that holds the shared state, the compiled-in topic
 * text, and recorders for sounds, printing, dialogs and windows. open sets the topic in the state,
 * builds the window with a PDF path chooser and shows it. init resets the state and every
 * recorder, so dialog answers or print results set by one test do not reach the next. The checks
 * cover layout and captions per topic, the lines sent to the printer, and the PDF offered after a
 * failed print, read back with pdftotext.
 */
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "help_window.h"
#include "qt_platform.h"
#include "shell/help_topics.h"
#include "shell/print_layout.h"
#include "support/fakes.h"
#include "support/window_shots.h"

using namespace varodex;
using varodex::testing::DialogRecorder;
using varodex::testing::PrinterRecorder;
using varodex::testing::SoundRecorder;
using varodex::testing::WindowRecorder;

namespace {}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    SharedState state;
    SoundRecorder sounds;
    PrinterRecorder printer;
    DialogRecorder dialogs;
    WindowRecorder windows;

    // Tests that pass no chooser get one that returns an empty QString and records nothing. The
    // window is returned as a unique_ptr, so it is destroyed when the test ends.
    std::unique_ptr<ui::HelpWindow> open(int topic, ui::PdfPathChooser chooser = {}) {
        state.help_topic = topic;
        if (!chooser) chooser = [](QWidget*, const QString&) { return QString(); };
        auto window = std::make_unique<ui::HelpWindow>(
            std::make_shared<HelpViewer>(state, ui::help_topic_text(topic).toStdString(), sounds,
                                         printer, dialogs, windows),
            chooser);
        window->show();
        return window;
    }

    // These helpers look children up by object name, so renaming a widget in the window breaks
    // these tests.
    static QString heading(QWidget& window) {
        return window.findChild<QLabel*>(QStringLiteral("definition_label"))->text();
    }
    static QPlainTextEdit* text_box(QWidget& window) {
        return window.findChild<QPlainTextEdit*>(QStringLiteral("explanation"));
    }
    static QPushButton* button(QWidget& window, const char* name) {
        return window.findChild<QPushButton*>(QLatin1String(name));
    }

private slots:
    void init() {
        state = SharedState{};
        sounds.clear();
        printer = PrinterRecorder{};
        dialogs = DialogRecorder{};
        windows = WindowRecorder{};
    }

    void every_topic_is_compiled_in() {
        for (const HelpTopic& topic : help_topics()) {
            // Every listed topic must yield more than 200 characters, and a failure names the
            // topic's file.
            QVERIFY2(ui::help_topic_text(topic.number).size() > 200, topic.file_name.c_str());
        }
    }

    void glossary_entry_shows_heading_caption_and_text() {
        auto window = open(3);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->size(), QSize(459, 343));
        QCOMPARE(window->windowTitle(), QStringLiteral(" Glossary"));
        QCOMPARE(heading(*window), QStringLiteral("drop remainder"));
        QVERIFY(text_box(*window)->toPlainText().startsWith(
            QStringLiteral("Dropping the remember after division")));
        QCOMPARE(text_box(*window)->geometry(), QRect(32, 47, 400, 251));
        QCOMPARE(text_box(*window)->font().pointSizeF(), 12.0);
        QVERIFY(text_box(*window)->isReadOnly());
        QCOMPARE(button(*window, "Command2")->geometry(), QRect(96, 312, 45, 25));
        QCOMPARE(button(*window, "ok_button")->geometry(), QRect(320, 312, 51, 26));
        testing::save_shot(*window, QStringLiteral("help_topic_3.png"));
    }

    void topics_after_sixteen_take_their_heading_as_caption() {
        auto window = open(17);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowTitle(), QStringLiteral("Scoring"));
        QCOMPARE(heading(*window), QStringLiteral("Scoring"));
        QVERIFY(text_box(*window)->toPlainText().contains(QStringLiteral("BONUSES")));
        testing::save_shot(*window, QStringLiteral("help_topic_17.png"));

        auto instructions = open(1);
        // Topic 17 takes its heading as its caption, while topic 1 keeps " Glossary" with its
        // leading blank.
        QCOMPARE(instructions->windowTitle(), QStringLiteral(" Glossary"));
        QCOMPARE(heading(*instructions), QStringLiteral("Instructions"));
    }

    void print_sends_title_empty_line_and_broken_text() {
        auto window = open(3);
        QTest::mouseClick(button(*window, "Command2"), Qt::LeftButton);
        QCOMPARE(printer.documents.size(), std::size_t{1});
        const std::vector<std::string>& lines = printer.documents[0].lines;
        // Six lines are sent: the heading, an empty line, then the text broken into lines. The
        // last line begins with a blank, so a break leaves the separating blank at the start of
        // the next line.
        QCOMPARE(lines.size(), std::size_t{6});
        QCOMPARE(lines[0], std::string("drop remainder"));
        QCOMPARE(lines[1], std::string());
        QCOMPARE(lines[5], std::string(" part of the number."));
        // A print that succeeds shows no dialog and leaves the window open.
        QVERIFY(dialogs.shown.empty());
        QVERIFY(window->isVisible());
    }

    void failed_print_offers_a_pdf_that_reads_back() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed (Debian package poppler-utils)");

        // Kept beside the screenshots, for review.
        const QString path = testing::shots_folder() + QStringLiteral("/help_topic_17.pdf");
        QFile::remove(path);
        QString suggested;
        // The printer is set to fail, and "yes" accepts the PDF offer. The chooser records the
        // name it is offered and answers with a path in the screenshot folder, removed beforehand
        // so an old file cannot pass the existence check.
        printer.result = {false, "There is no printer set up on this computer."};
        dialogs.answers = {DialogButton::yes};
        auto window = open(17, [&](QWidget*, const QString& name) {
            suggested = name;
            return path;
        });
        QTest::mouseClick(button(*window, "Command2"), Qt::LeftButton);
        // The offer of a PDF, then, the PDF written, a box that says where.
        QCOMPARE(dialogs.shown.size(), std::size_t{2});
        QVERIFY(QString::fromStdString(dialogs.shown[0].text).contains(QStringLiteral("PDF")));
        QCOMPARE(QString::fromStdString(dialogs.shown[1].text),
                 QStringLiteral("The topic was saved as \"%1\".").arg(path));
        // The suggested file name is the topic heading with ".pdf" appended.
        QCOMPARE(suggested, QStringLiteral("Scoring.pdf"));
        QVERIFY(QFileInfo::exists(path));

        QProcess process;
        // "-" sends the text to standard output. Form feeds between pages are removed before
        // splitting, so a page break does not join two lines. The wait is limited to 20 seconds.
        process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        QStringList read_back = QString::fromUtf8(process.readAllStandardOutput())
                                    .remove(QLatin1Char('\f'))
                                    .split(QLatin1Char('\n'));
        // Text read back from a PDF keeps the words but not every run of blanks.
        for (QString& line : read_back) line = line.simplified();

        const std::vector<std::string> sent = window->presenter().print_lines();
        // The lines the window printed must equal the layout built from the topic text with CRLF
        // line ends. From index 2 on, each of them must come back from the PDF at the same
        // position.
        QVERIFY(sent == print_lines_for_topic(
                            "Scoring", with_crlf_line_ends(ui::help_topic_text(17).toStdString())));
        QCOMPARE(read_back.value(0), QStringLiteral("Scoring"));
        QCOMPARE(read_back.value(1), QString());
        // Every printed line comes back whole and in order: none was cut at the page's edge.
        int at = 2;
        for (std::size_t i = 2; i < sent.size(); ++i) {
            const QString line = QString::fromStdString(sent[i]).simplified();
            QCOMPARE(read_back.value(at), line);
            ++at;
        }
    }

    void declining_the_pdf_writes_nothing() {
        printer.result = {false, "The printer could not be started."};
        dialogs.answers = {DialogButton::no};
        bool asked = false;
        auto window = open(2, [&](QWidget*, const QString&) {
            asked = true;
            return QString();
        });
        QTest::mouseClick(button(*window, "Command2"), Qt::LeftButton);
        // With the offer declined, only the offer itself is shown and the chooser is never asked.
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QVERIFY(!asked);
    }

    void ok_closes_with_the_click_sound() {
        // The help window is registered as open first, so its removal when OK is clicked can be
        // observed.
        windows.show_window(WindowKind::help);
        auto window = open(20);
        // The button uses the bitmap cursor only when the hand icon resource exists, and otherwise
        // the pointing hand.
        QCOMPARE(button(*window, "ok_button")->cursor().shape(),
                 QFile::exists(QStringLiteral(":/images/hand_icon_image.svg"))
                     ? Qt::BitmapCursor
                     : Qt::PointingHandCursor);
        QTest::mouseClick(button(*window, "ok_button"), Qt::LeftButton);
        // Closing plays exactly one sound, the click.
        QCOMPARE(sounds.played, std::vector<SoundEffect>{SoundEffect::click});
        QVERIFY(!windows.is_open(WindowKind::help));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
