// Ports for the benchmarks: a clock the benchmark sets, a fixed pseudo-random source, and
// sounds, dialogs, windows and records that do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_screen.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/sounds.h"
#include "platform/window_host.h"
#include "players/records_file.h"

namespace varodex::bench {

// The benchmark sets seconds by hand, so time moves only when it writes the field, and today
// always gives the same date.
struct SetClock : Clock {
    double now_seconds() const override { return seconds; }
    std::string today() const override { return "12-11-2026"; }
    double seconds = 1000.0;
};

struct FixedRandom : Random {
    double next() override {
        // A 64-bit linear congruential step that wraps modulo 2^64 as unsigned arithmetic does;
        // state >> 11 keeps the top 53 bits, and dividing by 2^53 gives a double in [0, 1).
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
    }
    // Reseeding does nothing, so every run draws the same sequence from the fixed starting state.
    void reseed() override {}
    std::uint64_t state = 20261213;
};

struct SilentSounds : Sounds {
    void play(SoundEffect) override {}
    void beep() override {}
};

struct OkDialogs : Dialogs {
    // Every message is answered at once with its own default button, so nothing waits for a
    // person.
    DialogButton show_message(const MessageBoxRequest& request) override {
        return request.default_button;
    }
};

struct NoWindows : WindowHost {
    void show_window(WindowKind) override {}
    void close_window(WindowKind) override {}
    // Only the game screen counts as open; showing or closing a window changes nothing.
    bool is_open(WindowKind kind) const override { return kind == WindowKind::game_screen; }
    void end_program() override {}
};

struct NoRecords : PlayerRecords {
    // Every records call succeeds with a default RecordsProblem and an empty history, without
    // touching a file.
    RecordsProblem ensure_records_file() override { return {}; }
    RecordsProblem read_player_names(SharedState&) override { return {}; }
    RecordsProblem restore_player_settings(SharedState&, const std::string&) override { return {}; }
    RecordsProblem append_game_record(const SharedState&, const std::string&) override {
        return {};
    }
    GameHistory read_game_history(const std::string&, int, bool, int, RecordsProblem*) override {
        return {};
    }
};

struct Ports {
    SetClock clock;
    FixedRandom random;
    SilentSounds sounds;
    OkDialogs dialogs;
    NoWindows windows;
    NoRecords records;
    // Each call builds a GameScreenPorts from this object's six members, in the order the
    // benchmarks pass them to GameScreen.
    GameScreenPorts game_screen() { return {clock, random, sounds, dialogs, windows, records}; }
};

}  // namespace varodex::bench
