/*
 * Measures what the physics of a busy table costs in CPU time, without drawing or the rest of the
 * game. A table is filled with counters in layers, left to settle, and then stepped while each
 * step is timed. The same scene runs once with each kind of contact, and the two costs are
 * reported with their ratio.
 */
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "game/machine/table_bodies.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>

namespace brinkfall {
namespace {

constexpr int stepsPerSecond = 60;
constexpr int settlingSeconds = 5;
constexpr int measuredSeconds = 20;

// Counts the calling thread's CPU time only, so waiting and other processes do not disturb the
// figures.
double cpuMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

/// The table with its plate stroking. Counters that fall off rain back onto it, so their number stays the same.
class BusyTable {
public:
    BusyTable(int count, bool stockContacts) : bodies_(stockContacts) {
        for (int i = 0; i < count; ++i) {
            Body& counter = *counters_.emplace_back(&bodies_.addPiece(table::counterSize));
            // A layer is 6 across by 9 deep, 54 in all, and alternate layers shift by 0.08 either
            // way. Counter 60 is in layer 1, column 0, row 1: x 4.705, y 1.36, z 0.53.
            const int layer = i / 54;
            const float stagger = layer % 2 ? 0.08f : -0.08f;
            counter.place({4.625f + float(i % 6) * 0.35f + stagger, 1.3f + float(layer) * 0.06f,
                           0.1f + float(i / 6 % 9) * 0.35f + stagger},
                          fromEuler({90, 0, 0}));
            counter.setEnabled(true);
        }
    }

    /// Returns the step's CPU time in milliseconds.
    double step() {
        constexpr float strokeTime = 1.6f;
        // Runs from 0 to 2 and starts over, which the next line folds into a stroke out and back:
        // 0.5 and 1.5 both give half the travel, 1 gives all of it. A full cycle takes 3.2 s.
        const float phase = std::fmod(float(++steps_) * fixedStep / strokeTime, 2.f);
        bodies_.plate.moveBy({0, 0, (table::plateLimitZ - table::plateOrigin.z) * (1 - std::abs(phase - 1))});
        for (Body* counter : counters_)
            if (counter->position().y < table::tray.max.y)
                rainBack(*counter);
        // The clock starts after the plate and the fallen counters have been moved, so only the
        // solver's step is counted.
        const double start = cpuMilliseconds();
        bodies_.world.step(fixedStep);
        return cpuMilliseconds() - start;
    }

private:
    void rainBack(Body& counter) {
        // Sixty spots, 5 by 4 on 3 heights, are used in turn, so counters that fall together do
        // not land inside each other. Spot 27 is column 2, row 1, height 1.
        const int spot = rained_++ % 60;
        counter.place(
            {4.7f + float(spot % 5) * 0.4f, 2.5f + float(spot / 20) * 0.4f, 0.2f + float(spot / 5 % 4) * 0.4f},
            random_.rotation());
    }

    TableBodies bodies_;
    std::vector<Body*> counters_;
    Random random_;
    int steps_ = 0;
    int rained_ = 0;
};

struct Cost {
    double perSecond;
    double slowStep; ///< The 99th percentile.
};

Cost measure(int count, bool stockContacts) {
    BusyTable table(count, stockContacts);
    for (int i = 0; i < settlingSeconds * stepsPerSecond; ++i)
        table.step();
    std::vector<double> steps(measuredSeconds * stepsPerSecond);
    std::ranges::generate(steps, [&] { return table.step(); });
    std::ranges::sort(steps);
    // The sum over 20 s of steps gives the cost per second, which holds while fixedStep is a
    // sixtieth of a second. Of 1200 sorted steps, index 1188 is taken, with 11 after it.
    return {std::accumulate(steps.begin(), steps.end(), 0.0) / measuredSeconds, steps[steps.size() * 99 / 100]};
}

/// CPU milliseconds for a second of game time, beside those of Bullet's default cylinders on the same scene.
void Physics(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const Cost ours = measure(int(state.range(0)), false);
        const Cost stock = measure(int(state.range(0)), true);
        state.counters["ms_per_s"] = ours.perSecond;
        state.counters["p99_step_ms"] = ours.slowStep;
        state.counters["stock_ms_per_s"] = stock.perSecond;
        state.counters["speedup"] = stock.perSecond / ours.perSecond;
    }
}
BENCHMARK(Physics)->ArgName("pieces")->Arg(100)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace brinkfall
