// A name as a new player types it, in any bytes: the name check and the sign-in window take
// only what the records file can hold and give back, and refuse a name already in use,
// letter case aside. The input is a known player's name, a NUL byte, and the typed name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "players/record_line.h"
#include "players/sign_in.h"
#include "players/text_encoding.h"

using namespace varodex;

namespace {

class AnyDialogs : public Dialogs {
public:
    DialogButton show_message(const MessageBoxRequest& request) override {
        ++shown;
        return request.default_button;
    }
    int shown = 0;
};

class QuietSounds : public Sounds {
public:
    void play(SoundEffect) override {}
    void beep() override {}
};

class OpenWindows : public WindowHost {
public:
    void show_window(WindowKind kind) override {
        game_screen_shown |= kind == WindowKind::game_screen;
    }
    void close_window(WindowKind) override {}
    bool is_open(WindowKind) const override { return false; }
    void end_program() override {}
    bool game_screen_shown = false;
};

// Sign-in only reads the file for a returning player, which this target never picks.
class NoRecords : public PlayerRecords {
public:
    RecordsProblem ensure_records_file() override { return {}; }
    RecordsProblem read_player_names(SharedState&) override { return {}; }
    RecordsProblem restore_player_settings(SharedState&, const std::string&) override {
        FUZZ_REQUIRE(false);
        return {};
    }
    RecordsProblem append_game_record(const SharedState&, const std::string&) override {
        return {};
    }
    GameHistory read_game_history(const std::string&, int, bool, int, RecordsProblem*) override {
        return {};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string known(cut == std::string_view::npos ? std::string_view()
                                                          : input.substr(0, cut));
    const std::string typed(cut == std::string_view::npos ? input : input.substr(cut + 1));

    // Any bytes read as Windows-1252 come back as the same bytes: that is how the games of a
    // name in an older file are found again.
    const std::string decoded = windows_1252_to_utf8(typed);
    FUZZ_REQUIRE(is_valid_utf8(decoded));
    const auto encoded = utf8_to_windows_1252(decoded);
    FUZZ_REQUIRE(encoded.has_value() && *encoded == typed);

    const NameFit fit = check_record_name(typed);
    if (fit == NameFit::fits) {
        FUZZ_REQUIRE(is_valid_utf8(typed) && utf8_length(typed) <= longest_player_name);
        const GameRecord record{typed, "12-13-2026", 101, false, 5, 30, 0};
        const auto line = record_line_for(record);
        FUZZ_REQUIRE(line.has_value() && line->size() - 2 <= longest_record_line);
        const auto back = parse_record_line(std::string_view(*line).substr(0, line->size() - 2));
        FUZZ_REQUIRE(back.has_value() && *back == record);
    }
    const std::string folded = fold_case(typed);
    if (is_valid_utf8(typed)) {
        FUZZ_REQUIRE(is_valid_utf8(folded));
        // A name typed in its folded form is the same name.
        FUZZ_REQUIRE(fold_case(folded) == folded);
    }

    // The window takes the name exactly when it fits, is not empty and is not in use.
    SharedState state;
    if (!known.empty()) {
        state.player_names.push_back(known);
        state.player_count = 1;
    }
    AnyDialogs dialogs;
    QuietSounds sounds;
    OpenWindows windows;
    NoRecords records;
    SignIn sign_in(state, SignInPorts{dialogs, windows, sounds, records});
    sign_in.player_name_textbox_change(typed);
    sign_in.player_name_textbox_key_press(enter_key);
    const bool in_use = !known.empty() && fold_case(known) == folded;
    const bool takes = !typed.empty() && fit == NameFit::fits && !in_use;
    FUZZ_REQUIRE(sign_in.name_chosen() == takes);
    FUZZ_REQUIRE(windows.game_screen_shown == takes);
    FUZZ_REQUIRE(dialogs.shown == (takes ? 0 : 1));
    if (takes) FUZZ_REQUIRE(state.player_name == typed);
    return 0;
}
