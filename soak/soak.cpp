// The soak player: plays a thousand games through the whole program as the core runs it,
// start-up to goodbye, with a clock moved by hand and seeded chance. It clicks, types, skips
// and picks menu entries at random, as a restless player would, and steers each next game
// towards a game code, way and kind it has not finished yet, so that all of them are played.
// Built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: a fault stops
// the run. At the end the records file, a real one in a folder of its own, must hold exactly
// one readable line for each finished one-player game.
//
//   soak [games] [seed]      (defaults: 1000 games, seed 1)
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_screen.h"
#include "players/record_line.h"
#include "players/records_file.h"
#include "players/sign_in.h"
#include "results/summary.h"
#include "shell/about_box.h"
#include "shell/app.h"
#include "shell/goodbye.h"
#include "shell/help_viewer.h"
#include "shell/startup.h"

namespace varodex::soak {
namespace {

namespace fs = std::filesystem;

// Prints the reason to standard error and exits with status 1, so any broken check ends the whole
// soak at once.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "soak: %s\n", what.c_str());
    std::exit(1);
}

// The soak's only form of assertion: a false condition goes to fail with the given message.
void require(bool condition, const std::string& what) {
    if (!condition) fail(what);
}

// One stream of chance for the player's hand and another for the game, both seeded, so a
// run can be repeated exactly from its seed.
class Dice {
public:
    // Doubling the seed and adding one makes the starting state odd, so seed 0 starts from 1 and
    // seeds below 2^63 all start from different states.
    explicit Dice(std::uint64_t seed) : state_(seed * 2 + 1) {}
    // Advances a 64-bit linear congruential state, wrapping on overflow, and returns it after an
    // xor-shift and multiply mix, so the low bits that below() keeps are stirred by the high ones.
    std::uint64_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        std::uint64_t x = state_;
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDULL;
        return x ^ (x >> 33);
    }
    // Keeps the top 53 bits and divides by 2^53, giving a double in [0, 1) that never reaches 1.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Reduces by modulo, so n must be positive; the result lies in 0..n-1, e.g. below(3) gives 0,
    // 1 or 2.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::uint64_t state_;
};

// Time moves only when act_game adds to seconds; today is fixed, and check_records_file demands
// that same date on every line.
class SoakClock : public Clock {
public:
    double now_seconds() const override { return seconds; }
    std::string today() const override { return "12-13-2026"; }
    double seconds = 5000.0;
};

// The game's chance, kept apart from the player's hand so the player's choices do not shift the
// game's draws.
class SoakRandom : public Random {
public:
    explicit SoakRandom(std::uint64_t seed) : dice_(seed) {}
    double next() override { return dice_.unit(); }
    // Reseeding takes the current stream's next value as the new seed, so reseeds too stay fixed
    // by the run's seed.
    void reseed() override { dice_ = Dice(dice_.next()); }

private:
    Dice dice_;
};

// Counts sounds and beeps instead of making them.
class QuietSounds : public Sounds {
public:
    void play(SoundEffect) override { ++played; }
    void beep() override { ++beeps; }
    long played = 0;
    long beeps = 0;
};

// Answers every box with one of the buttons it offers, as a player would.
class RandomDialogs : public Dialogs {
public:
    explicit RandomDialogs(Dice& dice) : dice_(dice) {}
    DialogButton show_message(const MessageBoxRequest& request) override {
        ++shown;
        require(!request.text.empty(), "a message box without a text");
        // A box titled "Player Records" reports a problem with the records file, and the soak
        // treats it as a failure of the run.
        if (request.title == "Player Records") fail("records problem: " + request.text);
        switch (request.buttons) {
            case DialogButtons::ok: return DialogButton::ok;
            case DialogButtons::yes_no:
                // Mostly stay: a quit question answered Yes ends the run.
                return dice_.chance(yes_odds) ? DialogButton::yes : DialogButton::no;
            case DialogButtons::ok_cancel:
                // OK six times in ten, Cancel otherwise.
                return dice_.chance(0.6) ? DialogButton::ok : DialogButton::cancel;
        }
        // Reached only for a buttons value outside the three cases above.
        return request.default_button;
    }
    // The chance of answering Yes to a yes/no box; play_one_run sets it to 0.15 at the start of
    // every run.
    double yes_odds = 0.3;
    long shown = 0;

private:
    Dice& dice_;
};

// Succeeds half the time and otherwise fails with a paper message; every print must carry at least
// one line.
class FlakyPrinter : public Printer {
public:
    explicit FlakyPrinter(Dice& dice) : dice_(dice) {}
    PrintResult print_lines(const std::string&, const std::vector<std::string>& lines) override {
        require(!lines.empty(), "printed nothing");
        if (dice_.chance(0.5)) return {};
        return {false, "The printer is out of paper."};
    }

private:
    Dice& dice_;
};

// The real file, with a count of what the game asked it to append.
class CountingRecords : public PlayerRecords {
public:
    // Forwards each call to the real RecordsFile and counts only appends; the count is later
    // compared with finished one-player games, while the lines the soak seeds itself go straight
    // to the file and never reach this counter.
    explicit CountingRecords(RecordsFile& file) : file_(file) {}
    RecordsProblem ensure_records_file() override { return file_.ensure_records_file(); }
    RecordsProblem read_player_names(SharedState& state) override {
        return file_.read_player_names(state);
    }
    RecordsProblem restore_player_settings(SharedState& state, const std::string& name) override {
        return file_.restore_player_settings(state, name);
    }
    RecordsProblem append_game_record(const SharedState& state, const std::string& today) override {
        ++appends;
        return file_.append_game_record(state, today);
    }
    GameHistory read_game_history(const std::string& player_name, int game_code,
                                  bool time_trial_game, int way_to_play,
                                  RecordsProblem* problem) override {
        return file_.read_game_history(player_name, game_code, time_trial_game, way_to_play,
                                       problem);
    }
    long appends = 0;

private:
    RecordsFile& file_;
};

// Every game code, way and kind the soak steers towards.
std::vector<int> all_game_codes() {
    // Practice codes first, then the codes from function_one_only_code to savantor_code; this
    // order fixes which code target_code picks for each value of target_.
    std::vector<int> codes;
    for (int code = first_practice_code; code <= last_practice_code; ++code) codes.push_back(code);
    for (int code = function_one_only_code; code <= savantor_code; ++code) codes.push_back(code);
    return codes;
}

// Code 201 is only reached from a stored record: this player's, put in the file first.
constexpr const char* function_one_player = "Old Timer";

// Names new players type: plain, accented, other alphabets, the same name in other letter
// case, and names sign-in must refuse.
const std::vector<std::string> typed_names = {
    "Ann Lee",
    "ANN LEE",
    "Bo Kim",
    "Zoë Müller",
    "ZOË MÜLLER",
    "Straße",
    "STRASSE",
    "Ωμέγα",
    "Иван",
    "李 小龍",
    "say \"hi\"",
    "",
    "  ",
    "a\tb",
    "Chris P.",
    "Dee O'Hara",
    "Émile",
    "e\xcc\x81mile",
    std::string(201, 'x'),
    "Old Timer",
};

// What finished games have covered: games holds each distinct code, way and kind triple, and the
// maps count finishes per value; check_coverage only asks that each expected value appears.
struct Coverage {
    std::set<std::array<int, 3>> games;  // code, way and kind together
    std::map<int, int> codes;
    std::map<int, int> ways;
    std::map<int, int> kinds;
};

class Player {
public:
    // Members are built in declaration order: hand_ before dialogs_ and printer_, which keep a
    // reference to it, and file_ before records_, which wraps it. The game's stream gets the seed
    // xored with a constant so it differs from the hand's.
    Player(std::uint64_t seed, const fs::path& folder, int games)
        : hand_(seed),
          random_(seed ^ 0x5DEECE66DULL),
          dialogs_(hand_),
          printer_(hand_),
          file_(folder, RecordsFile::DiskSync::none),
          records_(file_),
          games_wanted_(games),
          codes_(all_game_codes()) {}

    // Runs the program again and again until enough games finish; the cap, e.g. 50100 runs for
    // 1000 games, turns a player that never finishes into a failure instead of an endless loop.
    void run() {
        while (finished_ < games_wanted_) {
            play_one_run();
            ++runs_;
            require(runs_ < 50 * games_wanted_ + 100, "the player never finishes a game");
        }
    }

    // The Combat count is whatever is left of the finished games after the one-player ones.
    void report(double seconds) const {
        std::printf(
            "soak: %d games finished (%d one-player, %d Combat) in %ld runs of the "
            "program, %ld events, %.1f s\n",
            finished_, one_player_finished_, finished_ - one_player_finished_, runs_, events_,
            seconds);
        std::printf(
            "soak: %zu game codes, %zu ways, %zu kinds finished, in %zu combinations; %ld boxes "
            "shown\n",
            coverage_.codes.size(), coverage_.ways.size(), coverage_.kinds.size(),
            coverage_.games.size(), dialogs_.shown);
    }

    // main calls this only for runs of 200 games or more.
    void check_coverage() const {
        for (int code : codes_)
            require(coverage_.codes.count(code) == 1,
                    "game code never finished: " + std::to_string(code));
        for (int way = calculate_value_way; way <= figure_formula_way; ++way)
            require(coverage_.ways.count(way) == 1, "way never finished: " + std::to_string(way));
        for (int kind = ten_problem_kind; kind <= combat_kind; ++kind)
            require(coverage_.kinds.count(kind) == 1,
                    "kind never finished: " + std::to_string(kind));
    }

    // The file holds exactly one readable line per finished one-player game, and the lines
    // are those games.
    void check_records_file(const fs::path& path) const {
        // Read in binary so the CR LF endings reach the checks unchanged.
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        // An empty file passes here and then counts zero lines.
        require(text.empty() || text.ends_with("\r\n"), "the file does not end in CR LF");
        std::size_t lines = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            require(end != std::string::npos, "a line without its CR LF");
            const std::string_view line(text.data() + start, end - start);
            const auto record = parse_record_line(line);
            require(record.has_value(), "an unreadable line: " + std::string(line));
            require(record->date_played == "12-13-2026", "a line with another date");
            require(check_record_name(record->player_name) == NameFit::fits,
                    "a line with a name sign-in refuses");
            ++lines;
            // Skips the two bytes of CR LF.
            start = end + 2;
        }
        // With the lines the soak put there itself for the player of code 201.
        require(lines == static_cast<std::size_t>(one_player_finished_ + seed_lines_),
                "the file holds " + std::to_string(lines) + " lines for " +
                    std::to_string(one_player_finished_) + " one-player games and " +
                    std::to_string(seed_lines_) + " lines of its own");
        // appends comes from CountingRecords, which never sees the seeded lines, so it must equal
        // the one-player count alone.
        require(records_.appends == one_player_finished_,
                "appends and finished one-player games differ");
        require(file_.unsaved_games().empty(), "games left unsaved");
        std::printf("soak: records file intact, %zu lines\n", lines);
    }

private:
    // Writes a record straight to the file, past the appends counter, with a fixed score and the
    // soak clock's date; each call adds one line that check_records_file allows for through
    // seed_lines_.
    void seed_function_one_player() {
        SharedState state;
        state.player_name = function_one_player;
        state.game_code = function_one_only_code;
        state.final_score = 10;
        require(file_.append_game_record(state, "12-13-2026").ok(), "cannot seed the file");
        ++seed_lines_;
    }

    // True until watch_game has counted a finished game of that code.
    bool function_one_wanted() const { return coverage_.codes.count(function_one_only_code) == 0; }

    // One run of the program, start-up to goodbye (or until enough games are finished).
    void play_one_run() {
        // Until a game of code 201 is finished, each run starts with its player's last game
        // at that code, and sign-in mostly picks that player.
        if (function_one_wanted()) seed_function_one_player();
        // A fresh App for each run, built on the stack; one run in twenty uses a display scale of
        // 120 instead of 96, and each help topic gets a generated one-line text.
        App app(AppPorts{clock_, random_, sounds_, dialogs_, printer_, records_,
                         DisplayScale{hand_.chance(0.05) ? 120.0 : 96.0, 1}, [](int topic) {
                             return "Help topic " + std::to_string(topic) + ".\r\n";
                         }});
        app_ = &app;
        // A run ends only when the player quits: few quit questions get a Yes.
        dialogs_.yes_odds = 0.15;
        // release_closed after start and after each step drops the windows closed during it before
        // the next look at what is open.
        app.start();
        app.release_closed();
        while (!app.program_ended() && finished_ < games_wanted_) {
            // With no window left no step could act, so the run ends instead of spinning.
            if (!any_window_open(app)) break;
            step(app);
            app.release_closed();
            // watch_game comes after release_closed, so it sees the game screen still open after
            // the step.
            watch_game(app);
            ++events_;
        }
        // Drops the watched screen so nothing of this App outlives it; the next run then compares
        // against null.
        watched_.reset();
        app_ = nullptr;
    }

    // Checks the seven window kinds the soak can act on.
    static bool any_window_open(const App& app) {
        for (WindowKind kind :
             {WindowKind::startup, WindowKind::sign_in, WindowKind::game_screen,
              WindowKind::summary, WindowKind::help, WindowKind::about, WindowKind::goodbye}) {
            if (app.is_open(kind)) return true;
        }
        return false;
    }

    // The window the player acts on: the one on top.
    void step(App& app) {
        // The order of these checks decides what counts as on top: goodbye first, then about,
        // help, startup, sign-in, the game screen, and the summary last; each event acts on one
        // window only.
        if (auto goodbye = app.goodbye()) return act_goodbye(app, *goodbye);
        if (auto about = app.about()) return act_about(*about);
        if (auto help = app.help()) return act_help(app, *help);
        if (auto startup = app.startup()) return act_startup(app, *startup);
        if (auto sign_in = app.sign_in()) return act_sign_in(app, *sign_in);
        if (auto game = app.game_screen()) return act_game(app, game);
        if (auto summary = app.summary()) return act_summary(app, *summary);
    }

    // A game ends when its game-over board shows; a one-player game has then been recorded.
    void watch_game(App& app) {
        // A finish is counted once per screen: watched_over_ is set the first time the game-over
        // board shows and stays set until a different screen appears.
        if (watched_ && !watched_over_ && watched_->controls().advanced_game_over.visible) {
            watched_over_ = true;
            ++finished_;
            const SharedState& s = app.state();
            coverage_.games.insert({s.game_code, s.way_to_play, s.game_kind});
            ++coverage_.codes[s.game_code];
            ++coverage_.ways[s.way_to_play];
            ++coverage_.kinds[s.game_kind];
            if (!s.combat_game) ++one_player_finished_;
            // Moving the target after each finish makes steer aim the next game at another code,
            // way and kind.
            ++target_;
        }
        auto now = app.game_screen();
        // Shared pointers compare by identity, so a restarted or reopened screen counts as new;
        // one that already shows game over is marked as seen, and any new screen may be steered
        // again.
        if (now != watched_) {
            watched_ = now;
            watched_over_ = watched_ && watched_->controls().advanced_game_over.visible;
            steered_ = false;
        }
    }

    void act_goodbye(App& app, GoodbyePresenter& goodbye) {
        // Either the continue button or the window's close must end the program, else the run
        // fails.
        if (hand_.chance(0.5))
            goodbye.CONTINUE_COMMAND_click();
        else
            goodbye.window_closing();
        require(app.program_ended(), "goodbye did not end the program");
    }

    void act_about(AboutBox& about) {
        switch (hand_.below(3)) {
            case 0: about.background_click(); break;
            case 1: about.title_label_click(); break;
            default: about.maker_label_click(); break;
        }
    }

    void act_help(App& app, HelpViewer& help) {
        // Three in ten print, and a print that asks for a PDF then saves it or fails with a full
        // disk, half each; of the rest, 80 percent press OK and 20 percent use the close box, 56
        // and 14 percent overall.
        if (hand_.chance(0.3)) {
            if (help.Command2_click() == PrintOutcome::save_as_pdf)
                help.pdf_saved(
                    hand_.chance(0.5) ? PrintResult{} : PrintResult{false, "The disk is full."},
                    "/tmp/topic.pdf");
        } else if (hand_.chance(0.8)) {
            help.ok_button_click();
        } else {
            app.close_window(WindowKind::help);  // its close box
        }
    }

    void act_startup(App& app, StartupPresenter& startup) {
        // One event in a hundred closes the startup window, asking it first through
        // window_closing; the rest let its timer run.
        if (hand_.chance(0.01)) {
            startup.window_closing();
            app.close_window(WindowKind::startup);
            return;
        }
        startup.timer_tick();
    }

    void act_sign_in(App& app, SignIn& sign_in) {
        const auto& list = sign_in.controls().player_name_list.items;
        // roll is drawn every time, even when the Old Timer is picked, so the hand's stream
        // advances the same way on each call.
        const int roll = hand_.below(100);
        const auto old_timer = std::find(list.begin(), list.end(), function_one_player);
        // While code 201 is still wanted and the Old Timer is listed, seven sign-ins in ten choose
        // that player with a double click.
        if (function_one_wanted() && old_timer != list.end() && hand_.chance(0.7)) {
            sign_in.player_name_list_click(static_cast<int>(old_timer - list.begin()));
            sign_in.player_name_list_dbl_click();
        } else if (roll < 45 && !list.empty()) {
            // The index runs from -1 to size - 1, so now and then the click lands on no entry; a
            // double click, Enter or nothing follows, one in three each.
            sign_in.player_name_list_click(hand_.below(static_cast<int>(list.size()) + 1) - 1);
            const int how = hand_.below(3);
            if (how == 0) sign_in.player_name_list_dbl_click();
            if (how == 1) sign_in.player_name_list_key_press(enter_key);
        } else if (roll < 93) {
            // For rolls 45 to 92, types a name from typed_names, then confirms with OK or a key
            // press, mostly Enter and otherwise 'a'.
            sign_in.player_name_textbox_change(hand_.pick(typed_names));
            if (hand_.chance(0.5))
                sign_in.ok_button_click();
            else
                sign_in.player_name_textbox_key_press(hand_.chance(0.9) ? enter_key : 'a');
        } else if (roll < 97) {
            // Rolls 93 to 96 exit; 97 to 99 close the window only when query_unload allows it.
            sign_in.exit_command_click();
        } else if (sign_in.query_unload()) {
            app.close_window(WindowKind::sign_in);
        }
    }

    // Every enabled entry at the end of an enabled branch.
    static void leaves(const std::vector<MenuEntry>& entries, std::vector<const MenuEntry*>& out) {
        for (const MenuEntry& e : entries) {
            // A disabled entry hides its whole branch, so none of its children are collected.
            if (!e.enabled) continue;
            if (e.children.empty())
                out.push_back(&e);
            else
                leaves(e.children, out);
        }
    }

    // Matches only a leaf with the same name and index reached through enabled entries; the kind
    // menus are looked up with index -1.
    static bool entry_enabled(const std::vector<MenuEntry>& bar, const std::string& name,
                              int index) {
        // Enabled itself and along the whole branch.
        for (const MenuEntry& e : bar) {
            if (!e.enabled) continue;
            if (e.name == name && e.index == index && e.children.empty()) return true;
            if (!e.children.empty() && entry_enabled(e.children, name, index)) return true;
        }
        return false;
    }

    // The game the soak wants next: code, way and kind each cycle on their own.
    int target_code() const { return codes_[static_cast<std::size_t>(target_) % codes_.size()]; }
    // The way steps through 0, 1, 2 every five finishes and the kind through 1, 2, 3 every two, so
    // they mix with the code cycle; e.g. target_ 12 gives way 2 and kind 1.
    int target_way() const { return (target_ / 5) % 3; }
    int target_kind() const { return 1 + (target_ / 2) % 3; }

    // Before the first problem of a fresh game screen, clicks the first menu entry that
    // brings the settings nearer the target; true when it clicked one.
    bool steer(GameScreen& game, const SharedState& s) {
        // Steering happens only before the first problem and stops once steered_ is set, so a game
        // under way is never changed.
        if (steered_ || game.game().problem_number != 0) return false;
        const auto& bar = game.menu_bar();
        // Clicks only entries enabled along their whole branch, and says whether it clicked.
        const auto click = [&](const std::string& name, int index) {
            if (!entry_enabled(bar, name, index)) return false;
            game.menu_click(name, index);
            return true;
        };
        const int kind = target_kind();
        // Kind first, then code, then way; after any click it returns, since the click can restart
        // the screen, and the remaining settings are steered on later events.
        if (s.game_kind != kind) {
            const char* name = kind == ten_problem_kind  ? "Ten_Problem_Game_Menu"
                               : kind == time_trial_kind ? "Time_Trial_Menu"
                                                         : "combat_menu";
            if (click(name, -1)) return true;
        }
        const int code = target_code();
        // While the Old Timer plays and code 201 is still wanted, the code is left alone so that
        // game can be played; code 201 itself is never steered to, as it comes only from the
        // stored record.
        const bool keep_code = s.player_name == function_one_player && function_one_wanted();
        if (s.game_code != code && code != function_one_only_code && !keep_code) {
            const bool practice = code <= last_practice_code;
            // Practice codes are indexed from first_practice_code in one menu, the others from
            // function_one_only_code in another.
            if (click(practice ? "functionxy_menu" : "levelxy_menu",
                      practice ? code - first_practice_code : code - function_one_only_code))
                return true;
        }
        if (s.way_to_play != target_way() && click("ways_play_menu", target_way())) return true;
        // Reached when no click was needed or none was enabled; steering stops for this screen.
        steered_ = true;  // as near as the menus allow
        return false;
    }

    void act_game(App& app, const std::shared_ptr<GameScreen>& game_ptr) {
        GameScreen& game = *game_ptr;
        const SharedState& s = app.state();
        // Eight events in ten try to steer first, and a steering click is the whole event.
        if (hand_.chance(0.8) && steer(game, s)) return;
        const GameScreenControls& c = game.controls();
        const Problem& problem = game.problem();
        // Out of 1000: 45 percent time passes, 11 start, 20 answer square, 12 formula choice, 7
        // Combat key, 2 skip, 1.5 player label, 1.2 menu, 0.3 close box.
        const int roll = hand_.below(1000);
        if (roll < 450) {
            // Time passes: mostly a tenth of a second, now and then a long wait.
            clock_.seconds += hand_.chance(0.05) ? 1.0 + hand_.unit() * 40.0 : 0.1;
            game.game_timer_tick();
            // The game tick can close or replace the screen, so the feedback tick runs only while
            // this screen is still the app's; game_ptr keeps the object alive meanwhile.
            if (app.game_screen().get() == &game) game.feedback_timer_tick();
        } else if (roll < 560) {
            if (c.start_label.visible || c.start_image.visible) {
                if (hand_.chance(0.2)) {
                    game.start_mouse_down();
                    // Drags by -50 to 149 each way, so sometimes the pointer leaves the press
                    // area.
                    game.start_mouse_move(hand_.below(200) - 50, hand_.below(200) - 50);
                }
                game.new_problem();
            }
        } else if (roll < 760) {
            // An answer square: the right one more often than not.
            int square = -1;
            // Six times in ten, looks for the square holding the correct answer among squares 24
            // upward; otherwise, or when none matches, any square is picked.
            if (hand_.chance(0.6)) {
                for (int p = 0; p < answer_count; ++p) {
                    if (problem.answer_values[p] == problem.correct_answer) square = 24 + p;
                }
            }
            if (square < 0) square = hand_.below(square_count);
            // A hidden square is not clicked and the event ends.
            if (!c.puzzle_square[square].visible) return;
            if (hand_.chance(0.2)) {
                game.square_mouse_down(square);
                game.square_mouse_move(square, hand_.below(120) - 20, hand_.below(120) - 20);
            }
            game.answer_square_click(square);
        } else if (roll < 880) {
            int choice = hand_.below(choice_count);
            // Six times in ten, takes the choice whose caption matches the correct text; it is
            // clicked only when its button is visible and enabled.
            if (hand_.chance(0.6)) {
                for (int i = 0; i < choice_count; ++i) {
                    if (c.function_choice_label[i].caption == problem.correct_choice_text)
                        choice = i;
                }
            }
            if (c.function_choice_command[choice].visible &&
                c.function_choice_command[choice].enabled)
                game.choice_click(choice);
        } else if (roll < 950) {
            // Keys reach the game only while it previews them; one of the six listed keys is
            // pressed at random.
            if (c.key_preview) {
                static constexpr std::array<char, 6> keys{'p', 'q', 'P', 'Q', 'x', ' '};
                game.combat_key_press(keys[static_cast<std::size_t>(hand_.below(6))]);
            }
        } else if (roll < 970) {
            if (c.skip_problem_command.visible && c.skip_problem_command.enabled) game.skip_click();
        } else if (roll < 985) {
            if (c.p_player_label.visible || c.q_player_label.visible) game.player_label_click();
        } else if (roll < 997) {
            std::vector<const MenuEntry*> entries;
            leaves(game.menu_bar(), entries);
            if (entries.empty()) return;
            const MenuEntry& entry = *hand_.pick(entries);
            game.menu_click(entry.name, entry.index);
        } else if (game.close_requested()) {
            // Closes only if close_requested agrees, which may ask the quit question first.
            app.close_window(WindowKind::game_screen);  // its close box
        }
    }

    void act_summary(App& app, SummaryPresenter& summary) {
        const SummaryScreen& screen = summary.screen();
        // Out of 100: 40 animation, 5 promotion wait, 25 play again, 20 advance, 9 menu, 1 close.
        const int roll = hand_.below(100);
        if (roll < 40) {
            summary.animation_tick();
        } else if (roll < 45) {
            if (summary.promotion_waiting()) summary.promotion_wait_over();
        } else if (roll < 70) {
            if (screen.PLAY_AGAIN_COMMAND.visible && screen.PLAY_AGAIN_COMMAND.enabled)
                summary.play_again_click();
        } else if (roll < 90) {
            if (screen.advance_level_command.visible && screen.advance_level_command.enabled)
                summary.advance_click();
        } else if (roll < 99) {
            std::vector<const MenuEntry*> entries;
            leaves(screen.menu_bar, entries);
            if (entries.empty()) return;
            const MenuEntry& entry = *hand_.pick(entries);
            summary.menu_click(entry.name, entry.index);
        } else if (summary.close_requested()) {
            app.close_window(WindowKind::summary);
        }
    }

    Dice hand_;
    SoakClock clock_;
    SoakRandom random_;
    QuietSounds sounds_;
    RandomDialogs dialogs_;
    FlakyPrinter printer_;
    RecordsFile file_;
    CountingRecords records_;
    int games_wanted_;
    std::vector<int> codes_;

    App* app_ = nullptr;
    std::shared_ptr<GameScreen> watched_;
    bool watched_over_ = false;
    bool steered_ = false;
    int target_ = 0;
    int seed_lines_ = 0;

    int finished_ = 0;
    int one_player_finished_ = 0;
    long runs_ = 0;
    long events_ = 0;
    Coverage coverage_;
};

}  // namespace
}  // namespace varodex::soak

int main(int argc, char** argv) {
    using namespace varodex::soak;
    // atoi gives 0 for text that is not a number, which the check below rejects.
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    require(games > 0, "usage: soak [games] [seed]");

    // mkdtemp replaces the XXXXXX in place with a unique suffix and creates the folder, so each
    // run writes a records file of its own.
    std::string pattern = (fs::temp_directory_path() / "varodex-soak-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr, "cannot make a folder for the records file");
    const fs::path folder(pattern);

    const auto start = std::chrono::steady_clock::now();
    {
        // The Player lives in this block, so it and its RecordsFile are gone before the folder is
        // removed.
        Player player(seed, folder, games);
        player.run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        player.report(took.count());
        player.check_records_file(folder / varodex::RecordsFile::file_name);
        // Coverage is only demanded from 200 games up.
        if (games >= 200) player.check_coverage();
    }
    // Reached only when every check passed; a failure exits earlier and leaves the folder behind.
    fs::remove_all(folder);
    std::printf("soak: passed (seed %llu)\n", static_cast<unsigned long long>(seed));
    return 0;
}
