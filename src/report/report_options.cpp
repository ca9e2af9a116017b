// Reads the command line of a report run: the records path, the PDF file and the page size.
#include "report_options.h"

#include <charconv>
#include <system_error>

#include "players/records_file.h"

namespace varodex::report {

namespace {

// An argument counts as an option only when it is longer than one character and starts with '-',
// so a lone "-" or any word without a leading dash is taken as a value or a path.
bool is_option(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

}  // namespace

// Every argument is checked, not only the first, so "--report" anywhere on the line makes a report
// run; "--reporter" does not match, as the prefix test needs the "=" after the name.
bool asks_for_report(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--report" || arg.rfind("--report=", 0) == 0) return true;
    }
    return false;
}

// Arguments are read left to right and the first mistake or --help ends the reading at once, so
// "--page x --help" gives the page-size mistake while "--help --page x" shows the help; an option
// given twice keeps its last value.
ReportCommand parse_report_arguments(const std::vector<std::string>& args) {
    ReportOptions options;
    bool path_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The value of an option, from "--option=value" or the next argument.
        const auto value_of = [&](const std::string& name,
                                  std::string& value) -> std::optional<std::string> {
            // The length test leaves room for the "=", so "--output=a.pdf" yields "a.pdf";
            // otherwise the next argument is taken whatever it is, so "-o --open" names a file
            // "--open", and the index moves past it so the loop does not read it again.
            if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0) {
                value = arg.substr(name.size() + 1);
                return std::nullopt;
            }
            if (i + 1 >= args.size()) return "the option " + name + " needs a value";
            value = args[++i];
            return std::nullopt;
        };
        // A name matches alone or followed by "=", so "--pages" is not taken for "--page".
        const auto named = [&arg](const char* name) {
            const std::string n = name;
            return arg == n || arg.rfind(n + "=", 0) == 0;
        };
        std::string value;
        if (arg == "--help" || arg == "-h") return HelpAsked{};
        if (arg == "--report") {
            // The next argument becomes PATH only when it is not an option: "--report recs -o
            // r.pdf" reads recs, while "--report -o r.pdf" keeps the default "." folder.
            if (i + 1 < args.size() && !is_option(args[i + 1])) {
                options.records = args[++i];
                path_given = true;
            }
        } else if (arg.rfind("--report=", 0) == 0) {
            // 9 is the length of "--report=".
            options.records = arg.substr(9);
            path_given = true;
        } else if (arg == "-o" || named("--output")) {
            const std::string name = arg == "-o" ? "-o" : "--output";
            if (auto error = value_of(name, value)) return *error;
            // Catches "--output=" with nothing after the sign.
            if (value.empty()) return std::string("the option " + name + " needs a file name");
            options.output = value;
            options.output_given = true;
        } else if (arg == "--in-data-folder") {
            options.in_data_folder = true;
        } else if (arg == "--open") {
            options.open = true;
        } else if (named("--page")) {
            if (auto error = value_of("--page", value)) return *error;
            if (value == "a4" || value == "A4") {
                options.paper = PaperChoice::a4;
            } else if (value == "letter" || value == "Letter") {
                options.paper = PaperChoice::letter;
            } else {
                return "the page size must be a4 or letter, not \"" + value + "\"";
            }
        } else if (named("--players")) {
            if (auto error = value_of("--players", value)) return *error;
            int n = -1;
            // from_chars must use up the whole text and give no error: "12x" fails the end test,
            // "+3" is not parsed at all, "-3" parses and fails n < 0, and a number past int's
            // range gives result_out_of_range.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size() || n < 0)
                return "the number of player pages must be a whole number 0 or above, not \"" +
                       value + "\"";
            options.player_pages = n;
        } else if (!is_option(arg) && !path_given) {
            options.records = arg;
            path_given = true;
        } else {
            return "unknown argument for a report: \"" + arg + "\" (see varodex --report --help)";
        }
    }
    // Checked after the loop, so the clash is found whichever of the two comes first.
    if (options.in_data_folder && path_given)
        return std::string("give either PATH or --in-data-folder, not both");
    return options;
}

std::string report_help_text() {
    return "Usage: varodex --report [PATH] [-o FILE.pdf] [--page a4|letter] [--players N]\n"
           "                        [--in-data-folder] [--open]\n"
           "\n"
           "Writes a progress report of every player's games as a PDF, then says where it went.\n"
           "The records file is only read, never opened for writing.\n"
           "\n"
           "  PATH               a folder holding amath.txt, or the records file itself\n"
           "                     (default: amath.txt in the current folder)\n"
           "  -o, --output FILE  where to write the PDF (default: varodex-report.pdf in the\n"
           "                     current folder); an existing file is replaced\n"
           "  --page a4|letter   the paper size (default: the one of the locale's paper setting)\n"
           "  --players N        pages for at most N players, in the order of the class table\n"
           "                     (default: 200); the class table lists every player\n"
           "  --in-data-folder   report on the records the menu's game keeps in the user's\n"
           "                     data folder ($XDG_DATA_HOME/varodex, by default\n"
           "                     ~/.local/share/varodex), and write the PDF there unless -o\n"
           "                     names it (in place of PATH)\n"
           "  --open             open the written PDF with the desktop's viewer (xdg-open), and\n"
           "                     show a failure in a message box as well; the menu entry's\n"
           "                     \"Progress report\" runs varodex --report --in-data-folder "
           "--open\n"
           "  -h, --help         show this text\n"
           "\n"
           "The report's first pages hold the class table: one row per player with games\n"
           "played, the last day played, the best score and the recent average (of the last ten\n"
           "games of the latest game and way, as the score summary counts them) with its rank for\n"
           "Ten Problem and Time Trial games, and the highest Algebra Game level and way played.\n"
           "Each player's page charts the scores against the game number, with the ranks as\n"
           "bands and the promotions marked, and lists the games by level. Damaged lines of the\n"
           "records file are passed over as the game passes over them, and counted.\n"
           "\n"
           "Exit status: 0 when the report was written; 1 when the records file is missing,\n"
           "unreadable or not a records file, or the report cannot be written; 2 for a mistake\n"
           "in the arguments.\n";
}

std::filesystem::path records_file_of(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form turns a missing or unreadable path into false instead of an exception,
    // so such a path is returned unchanged and the later read reports it.
    if (std::filesystem::is_directory(path, error)) return path / RecordsFile::file_name;
    return path;
}

}  // namespace varodex::report
