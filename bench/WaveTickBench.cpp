// One tick of the wave display on a large plan, in steady state (waves being emitted and dying).
#include "PlanGenerator.h"

#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Waves.h"

#include <benchmark/benchmark.h>

static void WaveTick500Walls50Detectors(benchmark::State& state)
{
    DrawSurface.InitSurface();
    TPlanLists plan;
    const int32_t extent = GenerateRoomGrid(plan, 500, 50);
    DrawSurface.Extend(extent, extent);
    WaveList.Waves.clear();
    int32_t counter = 10000;
    for (int i = 0; i < 300; ++i) // reach the steady state: several generations of waves in flight
        WaveAnimationStep(counter, plan);
    for (auto _ : state)
        WaveAnimationStep(counter, plan);
    state.counters["points"] = static_cast<double>(WaveList.PointCount());
}
BENCHMARK(WaveTick500Walls50Detectors)->Unit(benchmark::kMillisecond);

// The same plan without waves: what the copy of the still plan and the presentation cost alone.
static void WaveTick500WallsNoWaves(benchmark::State& state)
{
    DrawSurface.InitSurface();
    TPlanLists plan;
    const int32_t extent = GenerateRoomGrid(plan, 500, 0);
    DrawSurface.Extend(extent, extent);
    WaveList.Waves.clear();
    int32_t counter = 0;
    for (auto _ : state) {
        WaveAnimationStep(counter, plan);
        counter = 0;
    }
}
BENCHMARK(WaveTick500WallsNoWaves)->Unit(benchmark::kMillisecond);
