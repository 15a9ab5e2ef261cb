// Reading and importing a floor drawing of 50,000 entities (a few MB): under 2 s together. The same
// floor as an underlay: decoded from its bytes, and drawn whole under an empty plan.
#include "DxfFloor.h"

#include "dxf/DxfReader.h"
#include "export/PlanImage.h"
#include "import/DxfImport.h"
#include "underlay/Calibration.h"
#include "underlay/SourceReader.h"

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

TUnderlay FloorUnderlay()
{
    return NewUnderlay(
        DecodeUnderlaySource(QByteArray::fromStdString(Floor()), TUnderlayKind::DxfLines, "floor.dxf", 0));
}

void BM_DxfUnderlayDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorUnderlay());
}
BENCHMARK(BM_DxfUnderlayDecode)->Unit(benchmark::kMillisecond);

// The whole floor at a quarter scale: every line drawn once, as a full redraw of the back does.
void BM_DxfUnderlayDraw(benchmark::State& state)
{
    const TUnderlay underlay = FloorUnderlay();
    std::size_t lines = 0;
    for (const TUnderlayLayer& layer : underlay.Source->Layers)
        lines += layer.Lines.size();
    const TPlanLists empty;
    for (auto _ : state) {
        const QImage picture = PlanBitmap(empty, 4, &underlay);
        state.counters["pixels"] = double(picture.width()) * picture.height();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_DxfUnderlayDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
