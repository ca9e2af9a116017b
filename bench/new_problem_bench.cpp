// The click on Start: GameScreen::new_problem, which draws a problem and lays it out, for
// every game code and every way to play, on a fresh game screen each time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_ports.h"
#include "game/game_screen.h"
#include "state/shared_state.h"

namespace {

using namespace varodex;

// The state is set once and shared by every iteration; building and destroying the screen are
// outside the timed part, so only new_problem is measured.
void new_problem(benchmark::State& run, int game_code, int way) {
    bench::Ports ports;
    SharedState state;
    state.game_code = game_code;
    state.way_to_play = way;
    state.player_name = state.first_name = "Bench";
    for (auto _ : run) {
        run.PauseTiming();
        auto screen = std::make_unique<GameScreen>(state, ports.game_screen());
        run.ResumeTiming();
        screen->new_problem();
        // Keeping the answer live stops the compiler from dropping the call whose result is never
        // used.
        benchmark::DoNotOptimize(screen->problem().correct_answer);
        run.PauseTiming();
        screen.reset();
        run.ResumeTiming();
    }
}

// Any way other than the first two is named figure_formula.
const char* way_name(int way) {
    switch (way) {
        case calculate_value_way: return "calculate_value";
        case choose_formula_way: return "choose_formula";
        default: return "figure_formula";
    }
}

// The lambda runs during static initialization, before BENCHMARK_MAIN's main starts, so every
// benchmark is registered in time; registered only holds that call's result.
const int registered = [] {
    const auto add = [](int code) {
        for (int way = calculate_value_way; way <= figure_formula_way; ++way) {
            const std::string name =
                "new_problem/code:" + std::to_string(code) + "/" + way_name(way);
            benchmark::RegisterBenchmark(name.c_str(), new_problem, code, way)
                ->Unit(benchmark::kMicrosecond);
        }
    };
    // Two separate ranges of game codes are covered, each with every way from calculate_value_way
    // to figure_formula_way.
    for (int code = first_practice_code; code <= last_practice_code; ++code) add(code);
    for (int code = function_one_only_code; code <= savantor_code; ++code) add(code);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
