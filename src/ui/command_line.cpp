// Reads the program's command line: a report run or a game, and where the records are.
#include "command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

namespace varodex::ui {

namespace {

// This text heads the --help output.
constexpr const char* program_description =
    "Varodex teaches algebra through functions of two variables, z = f(x, y).\n"
    "Without options the player records (amath.txt) are kept in the working directory.";

// The options, in the order --help lists them.
QList<QCommandLineOption> options() {
    // The records option takes a value shown as <dir>. The data-folder option's description holds
    // the folder worked out when options() runs, written with the platform's separators.
    return {
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QStringLiteral("Show this help and end.")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           QStringLiteral("Show the version and end.")),
        QCommandLineOption(QStringLiteral("records"),
                           QStringLiteral("Keep the player records in the folder <dir>, made "
                                          "when missing (a folder shared by a classroom, say)."),
                           QStringLiteral("dir")),
        QCommandLineOption(QStringLiteral("records-in-data-folder"),
                           QStringLiteral("Keep the player records in the user's data folder, "
                                          "%1.")
                               .arg(QDir::toNativeSeparators(user_data_folder()))),
    };
}

}  // namespace

QString user_data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/varodex");
}

CommandLine parse_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(program_description));
    parser.addOptions(options());
    // Qt's own options are single-dash words (-platform, -style, ...).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    CommandLine result;
    // A parse failure flags may_be_qt_options only when every unknown name is longer than one
    // letter and was typed after the program name with a single dash, as "-name" or "-name=value".
    // For example, "-style fusion" is read as the long option style, matches "-style" and sets the
    // flag. "-x" (one letter) or "--stylee" (two dashes) leave it false.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::fail;
        result.text = parser.errorText() + QStringLiteral("\nTry 'varodex --help'.\n");
        const QStringList unknown = parser.unknownOptionNames();
        result.may_be_qt_options =
            !unknown.isEmpty() &&
            std::all_of(unknown.begin(), unknown.end(), [&arguments](const QString& name) {
                // The first argument, the program's name, is skipped, so `arguments` must hold at
                // least that one entry.
                return name.size() > 1 &&
                       std::any_of(arguments.begin() + 1, arguments.end(),
                                   [&name](const QString& argument) {
                                       return argument == QLatin1Char('-') + name ||
                                              argument.startsWith(QLatin1Char('-') + name +
                                                                  QLatin1Char('='));
                                   });
            });
        return result;
    }
    // Any positional argument is an error; only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::fail;
        result.text = QStringLiteral("Unexpected argument '%1'.\nTry 'varodex --help'.\n")
                          .arg(parser.positionalArguments().constFirst());
        return result;
    }
    // The checks run in order: a parse failure, then positional arguments, then help, then
    // version. So "--help --version" prints the help only.
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = CommandLine::Action::print_help;
        // The usage line names the program as users type it, whatever path started it (and
        // before the application runs, the parser knows no name at all).
        const QString help = parser.helpText();
        // Everything before the first newline of Qt's help text is replaced by the fixed usage
        // line; the rest is kept from that newline on.
        result.text = QStringLiteral("Usage: varodex [options]") + help.mid(help.indexOf('\n'));
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.action = CommandLine::Action::print_version;
        // VARODEX_VERSION must expand to a string literal, because it is joined to the text at
        // compile time.
        result.text = QStringLiteral("Varodex " VARODEX_VERSION "\n");
        return result;
    }
    // value() gives an empty text both when the option is absent and when it was given empty, as
    // in "--records=". Only the second case is an error.
    result.records_folder = parser.value(QStringLiteral("records"));
    if (parser.isSet(QStringLiteral("records")) && result.records_folder.isEmpty()) {
        result.action = CommandLine::Action::fail;
        result.text = QStringLiteral("The option --records needs a folder.\n");
        return result;
    }
    // Both options may be set together; records_folder() then lets --records win.
    result.records_in_data_folder = parser.isSet(QStringLiteral("records-in-data-folder"));
    return result;
}

// The order of precedence is --records, then the data folder, then the working directory. The
// working directory is returned as it is, neither cleaned nor made.
std::filesystem::path records_folder(const CommandLine& command_line) {
    QString folder;
    if (!command_line.records_folder.isEmpty()) {
        // A relative folder is resolved against the working directory at the time of the call; an
        // absolute one is kept as given.
        folder = QDir::current().absoluteFilePath(command_line.records_folder);
    } else if (command_line.records_in_data_folder) {
        folder = user_data_folder();
    } else {
        return std::filesystem::current_path();
    }
    folder = QDir::cleanPath(folder);
    QDir().mkpath(folder);  // a failure shows when the records file is opened
    // encodeName converts to the file system's local encoding, so the path refers to the same file
    // that QFile would open for this folder.
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace varodex::ui
