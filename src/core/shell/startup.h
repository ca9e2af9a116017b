// The start-up splash: prepares the run, then hands over to sign-in after three ticks.
#pragma once

#include <array>

#include "platform/dialogs.h"
#include "platform/window_host.h"
#include "players/records_file.h"
#include "screen/control.h"
#include "shell/large_fonts.h"
#include "state/shared_state.h"

namespace varodex {

// The splash's texts, in the places the window is designed with.
struct StartupScreen {
    Control title_label;
    Control maker_label;
    std::array<Control, 3> left_line_label;   // version, then two lines, the last the maker
    std::array<Control, 3> right_line_label;  // the maker, then two lines
    Control web_label;
};

StartupScreen make_startup_screen();

// The shared settings every run starts from.
void apply_startup_defaults(SharedState& state);

class StartupPresenter {
public:
    // Runs the opening steps before the splash is shown: the defaults and the large-fonts
    // question. The records file and the known players follow in read_players.
    StartupPresenter(SharedState& state, Dialogs& dialogs, PlayerRecords& records,
                     WindowHost& windows, DisplayScale scale);

    // The player chose to leave at the large-fonts question: nothing opens, nothing is read.
    bool program_ended() const { return program_ended_; }

    // Makes sure of the records file and reads the known players, once: the view calls it
    // as soon as the splash's first frame is out, and the first tick does at the latest, so
    // every name is known before sign-in opens. A school's big file no longer holds back
    // the splash.
    void read_players();

    // One tick of the one-second timer. The third closes the splash and opens sign-in;
    // returns true once that has happened. A tick that comes while the players are being
    // read (a message box about the file waits for the player) does not count.
    bool timer_tick();

    // The splash is being closed. Closed by the player before it handed over (it has no
    // close box, but the desktop can still close it), it leaves no window open: the run ends.
    void window_closing();

    int splash_ticks() const { return splash_ticks_; }
    const StartupScreen& screen() const { return screen_; }

private:
    bool large_fonts_check(DisplayScale scale);
    void load_player_names();

    SharedState& state_;
    Dialogs& dialogs_;
    PlayerRecords& records_;
    WindowHost& windows_;
    StartupScreen screen_;
    int splash_ticks_ = 0;
    bool program_ended_ = false;
    bool handed_over_ = false;
    bool players_read_ = false;
    bool reading_players_ = false;
};

}  // namespace varodex
