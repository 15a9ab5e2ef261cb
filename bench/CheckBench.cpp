// The plan check and the coverage on office floors of growing size.
#include "PlanGenerator.h"

#include "check/Coverage.h"
#include "check/PlanCheck.h"

#include <benchmark/benchmark.h>

namespace {

// The floor is built once, outside the timed loop, so the time is that of CheckPlan alone.
void CheckOfficeFloor(benchmark::State& state)
{
    TPlanDocument plan;
    PutOfficeFloor(plan, static_cast<int>(state.range(0)));
    // Nothing reads the result; DoNotOptimize keeps the compiler from dropping it.
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPlan(plan));
}
BENCHMARK(CheckOfficeFloor)->Arg(8)->Arg(64)->Arg(256)->Arg(1225)->Unit(benchmark::kMillisecond);

// Runs on the same room counts as the check, so the two compare size by size.
void CoverageOfOfficeFloor(benchmark::State& state)
{
    TPlanDocument plan;
    PutOfficeFloor(plan, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TargetCoverage(plan));
}
BENCHMARK(CoverageOfOfficeFloor)->Arg(8)->Arg(64)->Arg(256)->Arg(1225)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
