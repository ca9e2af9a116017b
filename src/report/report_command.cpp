// Runs `varodex --report`: reads the records, writes the PDF and reports what went wrong.
#include "report_command.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "players/records_file.h"
#include "report/progress_stats.h"
#include "report_options.h"
#include "report_pdf.h"

namespace varodex::report {

namespace {

constexpr int failed = 1;
constexpr int usage_error = 2;

int fail(const std::string& message) {
    std::cerr << "varodex: " << message << '\n';
    return failed;
}

// Qt's notes about the environment (no runtime folder, say) are not the report's business:
// a report run says one line of its own, on stdout when it worked and on stderr when not.
void keep_only_serious_messages(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "varodex: " << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

std::string shown_path(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

// The records file's statistics, or the one line that says why there are none.
std::optional<ClassStats> read_stats(const std::filesystem::path& file, std::string& error) {
    ProgressStatsRead read = read_progress_stats(file);
    if (read.error == ENOENT || read.error == ENOTDIR) {
        error = "there is no records file " + shown_path(file);
        return std::nullopt;
    }
    if (read.error != 0) {
        error = "cannot read the records file " + shown_path(file) + ": " +
                records_reason(read.error, false);
        return std::nullopt;
    }
    if (read.stats.record_lines == 0 && read.stats.damaged_lines > 0) {
        error = shown_path(file) + " is not a records file: none of its lines holds a game";
        return std::nullopt;
    }
    return std::move(read.stats);
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

// Where the report reads and writes: as given, or the user's data folder for a run from the
// menu.
struct ReportPlaces {
    std::filesystem::path records;
    QString output;
};

ReportPlaces places_of(const ReportOptions& options) {
    if (!options.in_data_folder)
        return {records_file_of(options.records),
                QFileInfo(QString::fromStdString(options.output.string())).absoluteFilePath()};
    const QString folder = ui::user_data_folder();
    const std::filesystem::path records =
        std::filesystem::path(QFile::encodeName(folder).toStdString()) / RecordsFile::file_name;
    const QString output =
        options.output_given
            ? QFileInfo(QString::fromStdString(options.output.string())).absoluteFilePath()
            : QDir(folder).absoluteFilePath(QStringLiteral("varodex-report.pdf"));
    return {records, output};
}

// Writes the report: nullopt and the line that says where it went in `said`, or the line
// that says why not.
std::optional<std::string> write_report(const ReportOptions& options, const ReportPlaces& places,
                                        std::string& said) {
    std::string error;
    const std::optional<ClassStats> stats = read_stats(places.records, error);
    if (!stats) return error;
    const QString& output = places.output;
    // The records are never written: not even a report given their name may replace them.
    if (same_file(places.records, output.toStdString()))
        return "will not write the report over the records file " + shown_path(places.records);

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return "cannot write the report to " + output.toStdString() + ": " +
               file.errorString().toStdString();
    const PdfWritten written =
        write_report_pdf(*stats, QString::fromStdString(shown_path(places.records)),
                         paper_size(options.paper), options.player_pages, file);
    if (!written.error.isEmpty()) {
        file.cancelWriting();
        return "cannot write the report to " + output.toStdString() + ": " +
               written.error.toStdString();
    }
    if (!file.commit())
        return "cannot write the report to " + output.toStdString() + ": " +
               file.errorString().toStdString();
    const auto players = stats->players.size();
    said = "The progress report of " + std::to_string(players) +
           (players == 1 ? " player" : " players") + " (" + std::to_string(written.pages) +
           (written.pages == 1 ? " page" : " pages") + ") is in " +
           QDir::toNativeSeparators(output).toStdString();
    return std::nullopt;
}

// A run from the menu has a display; any other run draws its pages off screen wherever it
// runs, with no display needed.
bool has_display() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// For a run from the menu, where nobody reads stderr, the failure is shown in a box too.
void show_failure(const std::string& message, const QString& hint = {}) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    QString text = QString::fromStdString(message);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varodex progress report"),
                    QStringLiteral("The progress report could not be made."));
    box.setInformativeText(text + QLatin1Char('.') + hint);
    box.exec();
}

int run_report(const ReportOptions& options, int argc, char** argv) {
    if (!options.open || !has_display()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keep_only_serious_messages);
    QApplication application(argc, argv);

    const ReportPlaces places = places_of(options);
    std::string said;
    if (const std::optional<std::string> error = write_report(options, places, said)) {
        const int status = fail(*error);
        std::error_code ignored;
        if (options.open)
            show_failure(*error, std::filesystem::exists(places.records, ignored)
                                     ? QString()
                                     : QStringLiteral(" A game finished by a player keeps its "
                                                      "records there."));
        return status;
    }
    std::cout << said << '\n';
    if (!options.open) return 0;
    // xdg-open hands the file to the viewer the desktop has for PDFs, and ends.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {places.output})) {
        const std::string error = "cannot start xdg-open to show " + places.output.toStdString();
        const int status = fail(error);
        show_failure(error);
        return status;
    }
    return 0;
}

}  // namespace

std::optional<int> run_report_if_asked(int argc, char** argv) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    if (!asks_for_report(args)) return std::nullopt;
    const ReportCommand command = parse_report_arguments(args);
    if (std::holds_alternative<HelpAsked>(command)) {
        std::cout << report_help_text();
        return 0;
    }
    if (const auto* mistake = std::get_if<std::string>(&command)) {
        std::cerr << "varodex: " << *mistake << '\n';
        return usage_error;
    }
    return run_report(std::get<ReportOptions>(command), argc, argv);
}

}  // namespace varodex::report
