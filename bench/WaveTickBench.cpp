// One tick of the wave display on a large plan, in steady state (waves being emitted and dying).
#include "PlanGenerator.h"

#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Waves.h"

#include <benchmark/benchmark.h>

// 420 walls, 100 doors, 100 windows and 100 motion detectors.
constexpr int Rooms = 100;

static void WaveTickOffice100Rooms(benchmark::State& state)
{
    DrawSurface.InitSurface();
    TPlanDocument plan;
    const int32_t extent = PutOfficeFloor(plan, Rooms);
    DrawSurface.Extend(extent, extent);
    WaveList.Waves.clear();
    int32_t counter = 10000;
    for (int i = 0; i < 300; ++i) // reach the steady state: several generations of waves in flight
        WaveAnimationStep(counter, plan);
    for (auto _ : state)
        WaveAnimationStep(counter, plan);
    state.counters["points"] = static_cast<double>(WaveList.PointCount());
}
BENCHMARK(WaveTickOffice100Rooms)->Unit(benchmark::kMillisecond);

// The same plan without waves: what the copy of the still plan and the presentation cost alone.
static void WaveTickOffice100RoomsNoWaves(benchmark::State& state)
{
    DrawSurface.InitSurface();
    TPlanDocument plan;
    const int32_t extent = PutOfficeFloor(plan, Rooms);
    DrawSurface.Extend(extent, extent);
    WaveList.Waves.clear();
    int32_t counter = 0;
    for (auto _ : state) {
        WaveAnimationStep(counter, plan);
        counter = 0;
    }
}
BENCHMARK(WaveTickOffice100RoomsNoWaves)->Unit(benchmark::kMillisecond);
