#include "report_command.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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

int run_report(const ReportOptions& options, int argc, char** argv) {
    const std::filesystem::path records = records_file_of(options.records);
    std::string error;
    const std::optional<ClassStats> stats = read_stats(records, error);
    if (!stats) return fail(error);

    const QString output =
        QFileInfo(QString::fromStdString(options.output.string())).absoluteFilePath();
    // The records are never written: not even a report given their name may replace them.
    if (same_file(records, output.toStdString()))
        return fail("will not write the report over the records file " + shown_path(records));

    // A report needs no display: it draws its pages off screen wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keep_only_serious_messages);
    QApplication application(argc, argv);

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail("cannot write the report to " + output.toStdString() + ": " +
                    file.errorString().toStdString());
    const PdfWritten written =
        write_report_pdf(*stats, QString::fromStdString(shown_path(records)),
                         paper_size(options.paper), options.player_pages, file);
    if (!written.error.isEmpty()) {
        file.cancelWriting();
        return fail("cannot write the report to " + output.toStdString() + ": " +
                    written.error.toStdString());
    }
    if (!file.commit())
        return fail("cannot write the report to " + output.toStdString() + ": " +
                    file.errorString().toStdString());
    const auto players = stats->players.size();
    std::cout << "The progress report of " << players << (players == 1 ? " player" : " players")
              << " (" << written.pages << (written.pages == 1 ? " page" : " pages") << ") is in "
              << QDir::toNativeSeparators(output).toStdString() << '\n';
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
