// The command line of a report run: `varodex --report [PATH] [-o FILE.pdf] [--page a4|letter]
// [--players N] [--in-data-folder] [--open]`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace varodex::report {

enum class PaperChoice { from_locale, a4, letter };

inline constexpr int default_player_pages = 200;

struct ReportOptions {
    std::filesystem::path records = ".";  // a folder holding amath.txt, or the file itself
    std::filesystem::path output = "varodex-report.pdf";
    PaperChoice paper = PaperChoice::from_locale;
    int player_pages = default_player_pages;
    // --in-data-folder: the records, and the report unless -o names it, are those of the
    // user's data folder (the desktop entry's "Progress report" asks so).
    bool in_data_folder = false;
    bool output_given = false;
    // --open: the written report is opened with the desktop's PDF viewer, and a failure is
    // also shown in a message box, for a run from the menu where nobody reads stderr.
    bool open = false;
};

struct HelpAsked {};

// What the arguments ask for: a report, the help text, or a mistake in words.
using ReportCommand = std::variant<ReportOptions, HelpAsked, std::string>;

// Whether the arguments (without the program name) ask for a report at all.
bool asks_for_report(const std::vector<std::string>& args);

// Reads the arguments of a report run (without the program name).
ReportCommand parse_report_arguments(const std::vector<std::string>& args);

// The help text of the report's options.
std::string report_help_text();

// The records file a PATH names: amath.txt in it when it is a folder, else the path itself.
std::filesystem::path records_file_of(const std::filesystem::path& path);

}  // namespace varodex::report
