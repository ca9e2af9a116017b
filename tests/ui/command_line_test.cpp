/*
 * Tests how the command line is parsed and how the records folder is resolved from the result.
 * Each case goes through parse, which puts the program name first, so a row lists only the
 * options. The data-driven table pairs each argument list with the expected action, records
 * folder, data-folder flag and Qt-option flag. The remaining tests point XDG_DATA_HOME at a
 * temporary folder through ScopedEnvironment, or change the working directory. They check which
 * folder records_folder returns and creates, and that a path blocked by a plain file shows up as a
 * records problem at startup.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "command_line.h"
#include "players/records_file.h"
#include "shell/branding.h"

using namespace varodex;
using Action = ui::CommandLine::Action;

namespace {

// parse_command_line takes argv-style input whose first entry is the program name. An empty list
// here therefore means the bare program with no options.
ui::CommandLine parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("varodex"));
    return ui::parse_command_line(arguments);
}

// Turns a filesystem path back into a QString through the local 8-bit file-name decoding, so a
// folder such as "class room/4b" compares equal to the strings QTemporaryDir and QDir return.
QString native(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Whether the variable was set is stored apart from its value because qgetenv gives an empty
    // array both when it is unset and when it is set but empty.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        // A variable that was unset before is removed again rather than left set to an empty
        // value.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("records");
        QTest::addColumn<bool>("in_data_folder");
        QTest::addColumn<bool>("may_be_qt");
        // Omitted trailing arguments default to no records folder, not in the data folder, and no
        // Qt options, which keeps most rows short. The action is stored as an int.
        const auto row = [](const char* name, QStringList arguments, Action action,
                            QString records = {}, bool in_data = false, bool qt = false) {
            QTest::newRow(name) << arguments << static_cast<int>(action) << records << in_data
                                << qt;
        };
        row("none", {}, Action::play);
        row("records", {"--records", "/srv/class"}, Action::play, "/srv/class");
        // The "=" form keeps the whole value, spaces included, so "/srv/class 4" stays one folder.
        row("records=", {"--records=/srv/class 4"}, Action::play, "/srv/class 4");
        row("data folder", {"--records-in-data-folder"}, Action::play, {}, true);
        // Both options together give the explicit folder and a true data-folder flag.
        // a_records_folder_is_made_and_relative_to_the_working_directory checks which one
        // records_folder uses.
        row("both", {"--records-in-data-folder", "--records", "x"}, Action::play, "x", true);
        row("help", {"--help"}, Action::print_help);
        row("-h", {"-h"}, Action::print_help);
        row("version", {"--version"}, Action::print_version);
        row("-v", {"-v"}, Action::print_version);
        row("records without folder", {"--records"}, Action::fail);
        row("records empty", {"--records="}, Action::fail);
        row("unknown", {"--colour"}, Action::fail);
        row("stray word", {"classroom"}, Action::fail);
        // Single-dash words such as -platform are rejected, but may_be_qt_options is set. The last
        // row shows that an unknown double-dash option leaves the flag false even beside a
        // Qt-style option.
        row("qt option", {"-platform", "offscreen"}, Action::fail, {}, false, true);
        row("qt option and ours", {"-style=fusion", "--records", "x"}, Action::fail, {}, false,
            true);
        row("unknown long and qt", {"-style=fusion", "--colour"}, Action::fail);
    }

    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, records);
        QFETCH(bool, in_data_folder);
        QFETCH(bool, may_be_qt);
        const ui::CommandLine result = parse(arguments);
        QCOMPARE(static_cast<int>(result.action), action);
        QCOMPARE(result.may_be_qt_options, may_be_qt);
        // A failure only has to carry a message. The folder and flag fields are not checked in
        // that case.
        if (result.action == Action::fail) {
            QVERIFY(!result.text.isEmpty());
            return;
        }
        QCOMPARE(result.records_folder, records);
        QCOMPARE(result.records_in_data_folder, in_data_folder);
    }

    void help_lists_every_option_and_names_the_program() {
        const QString help = parse({QStringLiteral("--help")}).text;
        QVERIFY2(help.startsWith(QStringLiteral("Usage: varodex [options]")), qPrintable(help));
        for (const char* option :
             {"--help", "--version", "--records <dir>", "--records-in-data-folder"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void version_is_the_one_the_about_box_shows() {
        // section(' ', 1) keeps everything after the first blank, so "Version 4.0" gives "4.0" and
        // the expected output is "Varodex 4.0\n".
        const QString about = QString::fromUtf8(version_line);  // "Version 4.0"
        QCOMPARE(
            parse({QStringLiteral("--version")}).text,
            QStringLiteral("Varodex ") + about.section(QLatin1Char(' '), 1) + QLatin1Char('\n'));
    }

    // With XDG_DATA_HOME on an empty temporary folder, any data folder made by mistake would show
    // up there. Without options, none may be made.
    void without_options_the_records_stay_in_the_working_directory() {
        QTemporaryDir data;
        ScopedEnvironment xdg("XDG_DATA_HOME", data.path().toLocal8Bit());
        QCOMPARE(ui::records_folder(parse({})), std::filesystem::current_path());
        QVERIFY(!QDir(data.filePath(QStringLiteral("varodex"))).exists());
    }

    void the_data_folder_is_made_under_xdg_data_home() {
        QTemporaryDir data;
        ScopedEnvironment xdg("XDG_DATA_HOME", data.path().toLocal8Bit());
        const QString expected = data.filePath(QStringLiteral("varodex"));
        // The data folder is XDG_DATA_HOME with "varodex" appended. Resolving it with
        // --records-in-data-folder also creates it.
        QCOMPARE(ui::user_data_folder(), expected);
        QCOMPARE(native(ui::records_folder(parse({QStringLiteral("--records-in-data-folder")}))),
                 expected);
        QVERIFY(QDir(expected).exists());
    }

    // With both options, the explicit folder wins. The relative path is resolved against the
    // working directory at the time of the call, and both levels of folders are created.
    void a_records_folder_is_made_and_relative_to_the_working_directory() {
        QTemporaryDir base;
        const QString old_current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(base.path()));
        const auto folder = ui::records_folder(
            parse({QStringLiteral("--records-in-data-folder"), QStringLiteral("--records"),
                   QStringLiteral("class room/4b")}));
        // The old working directory is restored before any check, so a failing comparison cannot
        // leave the process in the temporary folder.
        QDir::setCurrent(old_current);
        const QString expected = base.filePath(QStringLiteral("class room/4b"));
        QCOMPARE(native(folder), expected);
        QVERIFY(QDir(expected).exists());
        RecordsFile records(folder);
        QVERIFY(records.ensure_records_file().ok());
        QVERIFY(QFile::exists(expected + QStringLiteral("/amath.txt")));
    }

    // A plain file named "not a folder" blocks both itself as a folder and any folder inside it.
    // In both cases ensure_records_file fails with the "cannot save games" message, and
    // startup_records_problem still reports a problem when that failure is combined with the read
    // result.
    void a_folder_that_cannot_be_made_gives_the_records_message() {
        QTemporaryDir base;
        QFile blocker(base.filePath(QStringLiteral("not a folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString inside = blocker.fileName() + QStringLiteral("/records");
        for (const QString& folder : {blocker.fileName(), inside}) {
            RecordsFile records(ui::records_folder(parse({QStringLiteral("--records"), folder})));
            const RecordsProblem opened = records.ensure_records_file();
            QVERIFY2(!opened.ok(), qPrintable(folder));
            QVERIFY(opened.message.find("cannot save games") != std::string::npos);
            SharedState state;
            const RecordsProblem read = records.read_player_names(state);
            QVERIFY(!startup_records_problem(opened, read).ok());
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
