// One tick of the game timer with the view's update after it, on the game screen with a
// problem open: a tick that changes nothing on the screen (goal: under 20 us), and one whose
// second changes the time bonus and the score. The window is never shown; the offscreen
// platform is used unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "bench_ports.h"
#include "game/game_screen.h"
#include "game_window.h"

// Every allocation of the program is counted, so a tick's can be told.
std::atomic<long> allocations{0};

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace varodex;

// Allocations per iteration of the benchmark loop.
void count_allocations(benchmark::State& run, long before) {
    run.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

struct OpenProblem {
    bench::Ports ports;
    SharedState state;
    std::shared_ptr<GameScreen> screen;
    std::unique_ptr<ui::GameWindow> window;
    double start = 0;

    OpenProblem() {
        state.player_name = state.first_name = "Bench";
        screen = std::make_shared<GameScreen>(state, ports.game_screen());
        window = std::make_unique<ui::GameWindow>(screen);
        window->drive_timers_by_hand();
        start = ports.clock.seconds;
        screen->new_problem();
        window->game_timer_tick();
        window->feedback_timer_tick();
    }
    void tick_at(double t) {
        ports.clock.seconds = start + t;
        window->game_timer_tick();
        window->feedback_timer_tick();
    }
};

// 25 s into a problem the bonus is spent and the first hint waits until 30 s.
void game_timer_tick_unchanged(benchmark::State& run) {
    OpenProblem open;
    open.tick_at(25);
    const long before = allocations.load();
    for (auto _ : run) open.tick_at(25);
    count_allocations(run, before);
}

// The bonus falls from 24 to 16 and back: two captions change every tick.
void game_timer_tick_changed(benchmark::State& run) {
    OpenProblem open;
    bool early = false;
    const long before = allocations.load();
    for (auto _ : run) {
        early = !early;
        open.tick_at(early ? 5 : 10);
    }
    count_allocations(run, before);
}

BENCHMARK(game_timer_tick_unchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(game_timer_tick_changed)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
