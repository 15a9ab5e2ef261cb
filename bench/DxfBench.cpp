// Reading and importing a floor drawing of 50,000 entities (a few MB): under 2 s together.
#include "DxfFloor.h"

#include "dxf/DxfReader.h"
#include "import/DxfImport.h"

#include <benchmark/benchmark.h>

namespace {

const std::string& Floor()
{
    static const std::string text = DxfFloor(50'000);
    return text;
}

void BM_ReadDxf(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDxf(Floor()));
    state.counters["bytes"] = double(Floor().size());
}
BENCHMARK(BM_ReadDxf)->Unit(benchmark::kMillisecond);

void BM_ReadAndImportDxf(benchmark::State& state)
{
    for (auto _ : state) {
        const TDxfDrawing drawing = ReadDxf(Floor());
        TDxfImportOptions options;
        options.Roles = GuessRoles(drawing);
        options.Roles["A-FURN"] = TLayerRole::Objects;
        TPlanDocument plan;
        const TDxfImportSummary made = ImportDxf(plan, drawing, options);
        state.counters["walls"] = made.Walls;
        state.counters["doors"] = made.Doors;
        state.counters["windows"] = made.Windows;
        state.counters["objects"] = made.Objects;
    }
}
BENCHMARK(BM_ReadAndImportDxf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
