// The report run as a user starts it: `varodex --report ...`, its PDF read back as text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "report_options.h"

namespace varodex::report {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, since nothing is copied into the stream.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Single quotes make the shell take a path with spaces as one word.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Builds one records line in the field order that FakeRecords hands to format_record_line: quoted
// name and date, code, #TRUE# or #FALSE#, score, hint delay fixed at 30, and way to play, ending
// in CR LF. For example, ("Ava Quinn", "03-02-2026", 204, false, 850, 0) gives "Ava
// Quinn","03-02-2026",204,#FALSE#,850,30,0 followed by CR LF.
std::string line(const std::string& name, const std::string& date, int code, bool trial, int score,
                 int way) {
    return "\"" + name + "\",\"" + date + "\"," + std::to_string(code) +
           (trial ? ",#TRUE#," : ",#FALSE#,") + std::to_string(score) + ",30," +
           std::to_string(way) + "\r\n";
}

// Three children: one promoted in Ten Problem games who also plays Time Trial, one with a
// few practice games, one with a single Savantor Time Trial; and one damaged line.
std::string class_records() {
    // There are 18 whole lines: 14 for Ava (12 Ten Problem, 2 Time Trial), 3 for ben and 1 for
    // Cleo. The line cut after #FALSE# is the damaged one. Dates are month-day-year, so 03-02-2026
    // is shown as 2 Mar 2026.
    std::string text;
    for (int i = 0; i < 10; ++i) text += line("Ava Quinn", "03-02-2026", 204, false, 850, 0);
    text += line("ben Ortiz", "03-03-2026", 105, false, 700, 2);
    text += line("Ava Quinn", "03-04-2026", 204, false, 1400, 0);
    text += "\"Ava Quinn\",\"03-04-2026\",204,#FALSE#\r\n";
    text += line("ben Ortiz", "03-05-2026", 105, false, 820, 2);
    text += line("Ava Quinn", "03-06-2026", 204, false, 1400, 0);
    text += line("Cleo Park", "03-07-2026", 222, true, 1250, 2);
    text += line("Ava Quinn", "03-08-2026", 203, true, 300, 0);
    text += line("ben Ortiz", "03-09-2026", 105, false, 910, 2);
    text += line("Ava Quinn", "03-10-2026", 203, true, 460, 0);
    return text;
}

// status stays -1 when the program did not exit normally.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ReportRun : public ::testing::Test {
protected:
    // mkdtemp fills in the XXXXXX in place and creates the folder, so every test gets a fresh
    // folder of its own, removed with everything in it by the destructor.
    ReportRun() {
        std::string pattern = (fs::temp_directory_path() / "varodex-report-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~ReportRun() override { fs::remove_all(folder_); }

    // Runs the program in the test's folder, with `environment` (NAME=value words) set.
    ProgramRun run(const std::string& arguments, const std::string& environment = "") {
        const fs::path out = folder_ / "stdout.txt";
        const fs::path err = folder_ / "stderr.txt";
        // Words in `environment` placed before the program set those variables for that one
        // command only. The cd makes relative paths and the default records path "." refer to the
        // test's folder.
        const std::string command = "cd " + quoted(folder_) + " && " + environment + " " +
                                    quoted(VARODEX_PROGRAM) + " " + arguments + " >" + quoted(out) +
                                    " 2>" + quoted(err);
        // std::system returns a wait status; WEXITSTATUS is read only for a normal exit, and a
        // death by signal gives -1.
        const int raw = std::system(command.c_str());
        ProgramRun result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = read_bytes(out);
        result.err = read_bytes(err);
        // Both capture files are removed once read, so the folder holds only what the program and
        // the test wrote.
        fs::remove(out);
        fs::remove(err);
        return result;
    }

    // The PDF's text, laid out as on the page, with runs of blanks made one.
    std::string pdf_text(const fs::path& pdf) {
        const fs::path text = folder_ / "text.txt";
        // -layout keeps table columns on one text line; collapsing runs of blanks lets the
        // expected rows use single spaces whatever the column widths are.
        const std::string command = "pdftotext -layout " + quoted(pdf) + " " + quoted(text);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return std::regex_replace(read_bytes(text), std::regex(" +"), " ");
    }

    fs::path folder_;
};

TEST_F(ReportRun, WritesTheClassTableAndEachPlayersPageAsText) {
    fs::create_directory(folder_ / "class");
    write_bytes(folder_ / "class" / "amath.txt", class_records());

    // The records path is a folder here, and the program reads the amath.txt inside it; the
    // relative -o path must come back on stdout as a path in the test's folder.
    const ProgramRun r = run("--report class -o report.pdf --page a4");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find((folder_ / "report.pdf").string()), std::string::npos) << r.out;

    const std::string text = pdf_text(folder_ / "report.pdf");
    // The count is 18 because the damaged line is skipped and reported on its own.
    EXPECT_NE(text.find("Games from 2 Mar 2026 to 10 Mar 2026: 18 games by 3 players."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("1 damaged line was skipped"), std::string::npos);
    // One row per player, sorted letter case aside: games, last played, then best, average
    // and rank for Ten Problem and for Time Trial, then the highest Algebra Game level.
    const std::regex ava(
        "Ava Quinn 14 10 Mar 2026 1400 960 VETERAN 460 380 \\(2\\) VETERAN Level 3 Calculate "
        "Value");
    const std::regex ben("ben Ortiz 3 9 Mar 2026 910 810 \\(3\\) LEARNER\\s*\n");
    const std::regex cleo(
        "Cleo Park 1 7 Mar 2026 1250 1250 \\(1\\) SAVANTOR Savantor Figure Formula");
    std::smatch a, b, c;
    ASSERT_TRUE(std::regex_search(text, a, ava)) << text;
    ASSERT_TRUE(std::regex_search(text, b, ben)) << text;
    ASSERT_TRUE(std::regex_search(text, c, cleo)) << text;
    // Plain byte order would put lowercase "ben" after "Cleo", so these two checks catch a sort
    // that minds letter case.
    EXPECT_LT(a.position(), b.position());
    EXPECT_LT(b.position(), c.position());

    // Ava's page names the promotion and lists her games by level.
    EXPECT_NE(text.find("Ten Problem game 11 (Level 3, Calculate Value, 4 Mar 2026): LEARNER to "
                        "VETERAN"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Level 3 Ten Problem Calculate Value 12 1400 960 VETERAN 1 6 Mar 2026"),
              std::string::npos);
}

TEST_F(ReportRun, LeavesTheRecordsFileAsItWas) {
    const std::string records = class_records();
    // The file is made read-only and its time and mode are taken beforehand, so any write, touch
    // or chmod by the report run shows up as a difference.
    write_bytes(folder_ / "amath.txt", records);
    ::chmod((folder_ / "amath.txt").c_str(), 0444);
    struct stat before {};
    ::stat((folder_ / "amath.txt").c_str(), &before);

    // With no path and no -o, the records come from the current folder and the PDF goes there
    // under the default name.
    const ProgramRun r = run("--report");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(folder_ / "varodex-report.pdf"));
    EXPECT_EQ(read_bytes(folder_ / "amath.txt"), records);
    struct stat after {};
    ::stat((folder_ / "amath.txt").c_str(), &after);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(ReportRun, PlayerPagesStopAtTheLimitWhileTheTableListsEveryone) {
    write_bytes(folder_ / "amath.txt", class_records());
    const ProgramRun r = run("--report amath.txt --players 1 -o one.pdf");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = pdf_text(folder_ / "one.pdf");
    EXPECT_NE(text.find("Cleo Park 1 7 Mar 2026"), std::string::npos);
    EXPECT_NE(text.find("Games by level"), std::string::npos);
    // find and rfind agree only when "Games by level" appears exactly once, so exactly one player
    // page was written, while Cleo's table row is still there.
    EXPECT_EQ(text.find("Games by level"), text.rfind("Games by level"));
}

// The menu entry's "Progress report": the records of the user's data folder, the PDF beside
// them, and xdg-open given the PDF. The fake xdg-open on PATH writes what it was given.
class MenuReport : public ReportRun {
protected:
    // data_ can be built from folder_ because the base constructor has already set folder_ before
    // derived members are initialized.
    MenuReport() {
        fs::create_directories(folder_ / "bin");
        fs::create_directories(data_ / "varodex");
        // The fake writes each argument on its own line to a .part file and then renames it, so
        // the .log appears only once it is complete; owner_all makes it executable.
        write_bytes(
            folder_ / "bin" / "xdg-open",
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.log\"\n");
        fs::permissions(folder_ / "bin" / "xdg-open", fs::perms::owner_all);
    }

    ProgramRun run_from_menu(const std::string& arguments = "--report --in-data-folder --open") {
        // Empty DISPLAY and WAYLAND_DISPLAY, an XDG_DATA_HOME inside the test folder, and the
        // fake's folder first on PATH make the run use the test's data folder and find the fake
        // xdg-open before any real one.
        return run(arguments, "DISPLAY= WAYLAND_DISPLAY= XDG_DATA_HOME=" + quoted(data_) +
                                  " PATH=" + quoted(folder_ / "bin") + ":\"$PATH\"");
    }

    // What xdg-open was given; it runs on its own, so it is waited for.
    std::string opened() {
        const fs::path log = folder_ / "bin" / "xdg-open.log";
        // Polls for up to 600 × 50 ms = 30 s; if the log never appears, the result is an empty
        // string and the caller's comparison fails.
        for (int i = 0; i < 600 && !fs::exists(log); ++i) ::usleep(50000);
        return read_bytes(log);
    }

    fs::path data_ = folder_ / "data";
};

TEST_F(MenuReport, WritesTheDataFoldersReportThereAndOpensIt) {
    const std::string records = class_records();
    write_bytes(data_ / "varodex" / "amath.txt", records);
    const ProgramRun r = run_from_menu();
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path pdf = data_ / "varodex" / "varodex-report.pdf";
    EXPECT_NE(r.out.find(pdf.string()), std::string::npos) << r.out;
    // xdg-open must get exactly one argument, the PDF's full path.
    EXPECT_EQ(opened(), pdf.string() + "\n");
    EXPECT_NE(pdf_text(pdf).find("18 games by 3 players"), std::string::npos);
    // The report goes beside the records in the data folder, not into the current folder.
    EXPECT_FALSE(fs::exists(folder_ / "varodex-report.pdf"));
    EXPECT_EQ(read_bytes(data_ / "varodex" / "amath.txt"), records);
}

TEST_F(MenuReport, WritesWhereTheOutputOptionSays) {
    write_bytes(data_ / "varodex" / "amath.txt", class_records());
    const ProgramRun r = run_from_menu("--report --in-data-folder -o mine.pdf");
    ASSERT_EQ(r.status, 0) << r.err;
    // A given -o is taken relative to the current folder even with --in-data-folder.
    EXPECT_TRUE(fs::is_regular_file(folder_ / "mine.pdf"));
    EXPECT_FALSE(fs::exists(data_ / "varodex" / "varodex-report.pdf"));
    EXPECT_FALSE(fs::exists(folder_ / "bin" / "xdg-open.log"));  // no --open, nothing opened
}

TEST_F(MenuReport, WithoutAViewerSaysSoAndKeepsTheReport) {
    write_bytes(data_ / "varodex" / "amath.txt", class_records());
    fs::remove(folder_ / "bin" / "xdg-open");
    // PATH holds only the emptied bin folder, without $PATH, so no xdg-open can be found at all;
    // the run fails with status 1 but keeps the report already written.
    const ProgramRun r =
        run("--report --in-data-folder --open",
            "DISPLAY= XDG_DATA_HOME=" + quoted(data_) + " PATH=" + quoted(folder_ / "bin"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("varodex: cannot start xdg-open", 0), 0U) << r.err;
    EXPECT_TRUE(fs::is_regular_file(data_ / "varodex" / "varodex-report.pdf"));
}

TEST_F(MenuReport, WithoutRecordsSaysSoAndOpensNothing) {
    const ProgramRun r = run_from_menu();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The whole of stderr is compared, so the message must name the data folder's records path and
    // end in one newline.
    EXPECT_EQ(r.err, "varodex: there is no records file " +
                         (data_ / "varodex" / "amath.txt").string() + "\n");
    EXPECT_FALSE(fs::exists(data_ / "varodex" / "varodex-report.pdf"));
    EXPECT_FALSE(fs::exists(folder_ / "bin" / "xdg-open.log"));
}

struct FailureCase {
    const char* what;
    // An empty `records` also stands for the case where no amath.txt is written.
    std::string records;  // written to amath.txt unless empty
    std::string arguments;
    // The expected exit status: 2 for bad arguments, 1 for the other failures in the suite below.
    int status;
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.what;
}

class ReportRunFails : public ReportRun, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReportRunFails, WithOneClearLineAndNoReport) {
    const FailureCase& c = GetParam();
    if (!c.records.empty()) write_bytes(folder_ / "amath.txt", c.records);
    // sub/amath.txt is made a folder in every case; only the "unreadable" case points the program
    // at it.
    fs::create_directories(folder_ / "sub" / "amath.txt");
    const ProgramRun r = run(c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    // The first newline being the last byte means stderr is exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.rfind("varodex: ", 0), 0U) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Only the default output name is checked, so the cases that give -o rely on the status and
    // message instead.
    EXPECT_FALSE(fs::exists(folder_ / "varodex-report.pdf"));
    if (!c.records.empty()) {
        EXPECT_EQ(read_bytes(folder_ / "amath.txt"), c.records);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportRunFails,
    ::testing::Values(
        FailureCase{"no_file", "", "--report", 1, "there is no records file /"},
        FailureCase{"unreadable", "", "--report sub", 1, "/sub/amath.txt: There is a folder"},
        FailureCase{"not_a_records_file", "\x89PNG\r\n\x1a\n\xff\xfe\rIHDR", "--report", 1,
                    "is not a records file"},
        FailureCase{"output_not_writable", class_records(), "--report -o no-such-folder/report.pdf",
                    1, "cannot write the report to"},
        FailureCase{"output_over_the_records", class_records(), "--report -o amath.txt", 1,
                    "will not write the report over the records file"},
        FailureCase{"bad_page", class_records(), "--report --page a3", 2, "a4 or letter"},
        FailureCase{"bad_players", class_records(), "--report --players many", 2, "whole number"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.what); });

TEST_F(ReportRun, HelpNamesEveryOption) {
    const ProgramRun r = run("--report --help");
    EXPECT_EQ(r.status, 0);
    for (const char* option :
         {"--report [PATH]", "-o, --output", "--page a4|letter", "--players N", "--in-data-folder",
          "--open", "xdg-open", "amath.txt", "never opened for writing", "varodex-report.pdf"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(ReportArguments, AreReadAsTheHelpSays) {
    // A parse error fails the check and then falls back to default options, so the later checks
    // fail instead of std::get throwing.
    const auto options = [](std::vector<std::string> args) {
        const ReportCommand command = parse_report_arguments(args);
        EXPECT_TRUE(std::holds_alternative<ReportOptions>(command)) << args.back();
        return std::holds_alternative<ReportOptions>(command) ? std::get<ReportOptions>(command)
                                                              : ReportOptions{};
    };
    // asks_for_report finds --report anywhere among the arguments, not only first.
    EXPECT_FALSE(asks_for_report({"--records", "x"}));
    EXPECT_TRUE(asks_for_report({"--page", "a4", "--report"}));

    const ReportOptions plain = options({"--report"});
    EXPECT_EQ(plain.records, ".");
    EXPECT_EQ(plain.output, "varodex-report.pdf");
    EXPECT_EQ(plain.paper, PaperChoice::from_locale);
    // With no options, 200 player pages at most are allowed, and the records path is the current
    // folder.
    EXPECT_EQ(plain.player_pages, 200);
    EXPECT_FALSE(plain.in_data_folder || plain.output_given || plain.open);

    const ReportOptions menu = options({"--report", "--in-data-folder", "--open"});
    EXPECT_TRUE(menu.in_data_folder);
    EXPECT_TRUE(menu.open);
    EXPECT_FALSE(menu.output_given);

    const ReportOptions full =
        options({"--report", "class", "-o", "x.pdf", "--page", "letter", "--players", "0"});
    EXPECT_EQ(full.records, "class");
    EXPECT_EQ(full.output, "x.pdf");
    EXPECT_TRUE(full.output_given);
    EXPECT_EQ(full.paper, PaperChoice::letter);
    EXPECT_EQ(full.player_pages, 0);

    const ReportOptions joined = options({"--report=f.txt", "--output=y.pdf", "--page=a4"});
    EXPECT_EQ(joined.records, "f.txt");
    EXPECT_EQ(joined.output, "y.pdf");
    EXPECT_EQ(joined.paper, PaperChoice::a4);

    // The wrong cases are a -o with no value, two records paths, a negative player count, an
    // unknown option, and a records path given together with --in-data-folder; each must come back
    // as the error string.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--report", "-o"},
                                                  {"--report", "a", "b"},
                                                  {"--report", "--players", "-1"},
                                                  {"--report", "--bogus"},
                                                  {"--report", "class", "--in-data-folder"}})
        EXPECT_TRUE(std::holds_alternative<std::string>(parse_report_arguments(wrong)));
}

}  // namespace
}  // namespace varodex::report
