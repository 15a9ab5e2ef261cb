// The wave display on office floors: the first emission, and the mean tick over whole emission
// cycles (101 ticks, one of which emits), so that the figure holds every cycle's emission
// whatever tick the measurement starts at. The plain scan over the lists is measured beside the
// indexed query where it finishes in reasonable time.
#include "PlanGenerator.h"

#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Emission.h"
#include "waves/WaveObstacles.h"
#include "waves/WaveQuery.h"
#include "waves/Waves.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int CycleTicks = 101;

enum TQueryKind { Indexed, PlainScan };

// An office floor on a fresh surface that holds it (as far as the surface grows), of which the
// bitmaps keep a window the size of a canvas, as the program's canvas does.
struct TFloor {
    explicit TFloor(int rooms)
    {
        DrawSurface.InitSurface();
        DrawSurface.ShowWindow(QRect(0, 0, 1200, 800));
        const int32_t extent = PutOfficeFloor(Plan, rooms);
        DrawSurface.Extend(extent, extent);
        DrawSurface.SaveToBack();
        WaveList.Waves.clear();
    }
    ~TFloor() { WaveList.Waves.clear(); }

    TPlanDocument Plan;
};

// Every detector's wave from a display that has just started: for the index, its building too.
void FirstEmission(benchmark::State& state)
{
    const TFloor floor(static_cast<int>(state.range(0)));
    const bool indexed = state.range(1) == Indexed;
    for (auto _ : state) {
        if (indexed) {
            const TWaveObstacles obstacles(floor.Plan);
            EmitWaves(floor.Plan, obstacles.Bound());
        } else {
            EmitWaves(floor.Plan, PlanWaveQuery(floor.Plan));
        }
        state.PauseTiming();
        state.counters["points"] = static_cast<double>(WaveList.PointCount());
        WaveList.Waves.clear();
        state.ResumeTiming();
    }
}

// An iteration is one whole cycle of 101 ticks; "tick" is the CPU time of the mean tick.
void TickOverCycles(benchmark::State& state)
{
    const TFloor floor(static_cast<int>(state.range(0)));
    const bool indexed = state.range(1) == Indexed;
    TWaveAnimation animation;
    const TWaveQuery plain = PlanWaveQuery(floor.Plan);
    int32_t counter = 10000;
    const auto tick = [&] {
        indexed ? void(animation.Tick(counter, floor.Plan)) : ReferenceTick(counter, floor.Plan, plain);
    };
    for (int i = 0; i < 3 * CycleTicks; ++i) // several generations of waves in flight
        tick();
    for (auto _ : state)
        for (int i = 0; i < CycleTicks; ++i)
            tick();
    state.counters["points"] = static_cast<double>(WaveList.PointCount());
    state.counters["tick"] =
        benchmark::Counter(CycleTicks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same floor without waves: what the copy of the still plan and the presentation cost alone.
void TickWithoutWaves(benchmark::State& state)
{
    const TFloor floor(static_cast<int>(state.range(0)));
    TWaveAnimation animation;
    int32_t counter = 0;
    for (auto _ : state) {
        animation.Tick(counter, floor.Plan);
        counter = 0;
    }
}

} // namespace

BENCHMARK(FirstEmission)
    ->ArgNames({"rooms", "plain"})
    ->Args({40, Indexed})
    ->Args({196, Indexed})
    ->Args({1225, Indexed})
    ->Args({40, PlainScan})
    ->Args({196, PlainScan})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TickOverCycles)
    ->ArgNames({"rooms", "plain"})
    ->Args({40, Indexed})
    ->Args({196, Indexed})
    ->Args({1225, Indexed})
    ->Args({40, PlainScan})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TickWithoutWaves)->Arg(196)->Unit(benchmark::kMillisecond);
