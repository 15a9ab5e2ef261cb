// The canvas's drawing on office floors of 40, 196 and 1,225 rooms: memory after loading, a full
// redraw of a 1280 × 800 window, one drag step of a single wall and one wave tick; on 1,225 rooms
// also with an A1 PDF page under the plan.
#include "PlanGenerator.h"

#include "core/underlay/DrawnPdf.h"
#include "document/PlanPicture.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "surface/DrawSurface.h"
#include "underlay/Calibration.h"
#include "underlay/SourceReader.h"
#include "waves/Animation.h"
#include "waves/WaveQuery.h"
#include "waves/Waves.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QRect>

#include <fstream>
#include <unistd.h>

namespace {

constexpr int WindowWidth = 1280, WindowHeight = 800;

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// An A1 sheet drawn as an architect's PDF: a grid of rooms in thin lines.
const TUnderlaySource& A1Sheet()
{
    static const TUnderlaySource sheet = [] {
        const QByteArray bytes = DrawnPdf(QPageSize::A1, 1, [](QPainter& p, int) {
            p.setPen(QPen(Qt::black, 0.5));
            for (int x = 0; x < 2384; x += 30)
                p.drawLine(x, 0, x, 1684);
            for (int y = 0; y < 1684; y += 24)
                p.drawLine(0, y, 2384, y);
        });
        return DecodeUnderlaySource(bytes, TUnderlayKind::PdfPage, "a1.pdf", 0);
    }();
    return sheet;
}

// The editor's plan: an office floor, nothing selected, the surface at 1:1 as after opening;
// with underlay, an A1 sheet lies under the whole floor. Returns the visible window: 1280 × 800
// pixels around the middle of the floor.
QRect LoadOffice(int rooms, bool underlay = false)
{
    SelectForm.FormCreate();
    Editor = {};
    WaveList.Waves.clear();
    DrawSurface.InitSurface();
    const int32_t extent = PutOfficeFloor(Plan(), rooms);
    if (underlay) {
        TUnderlay u = NewUnderlay(A1Sheet());
        u.ToPlan =
            QTransform::fromScale(double(extent) / A1Sheet().Size.width(), double(extent) / A1Sheet().Size.width());
        Plan().Underlay = u;
    }
    const QRect window(std::max(0, extent / 2 - WindowWidth / 2), std::max(0, extent / 2 - WindowHeight / 2),
                       WindowWidth, WindowHeight);
    DrawSurface.ShowWindow(window);
    UnselectAllAndRedraw();
    return window;
}

double surfaceMegabytes()
{
    return static_cast<double>(DrawSurface.FrontBitmap.sizeInBytes() + DrawSurface.BackBitmap.sizeInBytes()) /
           (1024.0 * 1024.0);
}

void MemoryAfterLoading(benchmark::State& state)
{
    for (auto _ : state) {
        Editor = {};
        LoadOffice(static_cast<int>(state.range(0)), state.range(1) != 0);
    }
    state.counters["rss_MB"] = residentMegabytes();
    state.counters["surface_MB"] = surfaceMegabytes();
}

void FullVisibleRedraw(benchmark::State& state)
{
    LoadOffice(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        // The whole window, as after a scroll or a zoom; the back (with the underlay) too.
        if (state.range(1) != 0) {
            DrawSurface.ClearBack();
            DrawSurface.DrawBackground(GridColour);
        }
        Editor.Frame.Forget();
        RedrawAll();
    }
    state.counters["surface_MB"] = surfaceMegabytes();
}

// A wall in the middle of the floor is pressed and dragged one grid step to and fro.
void DragStepOfWall(benchmark::State& state)
{
    const QRect window = LoadOffice(static_cast<int>(state.range(0)), state.range(1) != 0);
    const TPlanPoint at{window.center().x(), window.center().y()};
    const auto* wall = [&]() -> const TWall1* {
        const TWall1* found = nullptr;
        Plan().WallList.ForEach([&](const TWall1& w) {
            if (!found && w.Contains(at.X, at.Y))
                found = &w;
        });
        if (found)
            return found;
        Plan().WallList.ForEach([&](const TWall1& w) {
            if (!found || std::abs(w.Corners[0].X - at.X) + std::abs(w.Corners[0].Y - at.Y) <
                              std::abs(found->Corners[0].X - at.X) + std::abs(found->Corners[0].Y - at.Y))
                found = &w;
        });
        return found;
    }();
    const int32_t x = (wall->Corners[0].X + wall->Corners[2].X) / 2;
    const int32_t y = (wall->Corners[0].Y + wall->Corners[2].Y) / 2;
    MouseDown(TMouseButton::Left, x, y);
    if (!wall->Selected) {
        state.SkipWithError("the press did not select the wall");
        return;
    }
    int32_t dx = 10;
    for (auto _ : state) {
        MouseMove(x + dx, y);
        dx = 10 - dx;
    }
    MouseUp(TMouseButton::Left, x, y);
}

// The wave display in steady state: every detector emits every 100 ticks.
void WaveTick(benchmark::State& state)
{
    LoadOffice(static_cast<int>(state.range(0)));
    DrawSurface.SaveToBack();
    int32_t counter = 101; // the first tick emits from every detector
    TWaveAnimation animation;
    for (int i = 0; i < 20; ++i)
        animation.Tick(counter, Plan());
    for (auto _ : state)
        animation.Tick(counter, Plan());
    state.counters["points"] = static_cast<double>(WaveList.PointCount());
    WaveList.Waves.clear();
}

// Memory first, before the other runs have touched the heap.
// The second argument is 1 with the A1 underlay.
BENCHMARK(MemoryAfterLoading)
    ->Args({40, 0})
    ->Args({196, 0})
    ->Args({1225, 0})
    ->Args({1225, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FullVisibleRedraw)
    ->Args({40, 0})
    ->Args({196, 0})
    ->Args({1225, 0})
    ->Args({1225, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DragStepOfWall)
    ->Args({40, 0})
    ->Args({196, 0})
    ->Args({1225, 0})
    ->Args({1225, 1})
    ->Unit(benchmark::kMillisecond);
// On 1,225 rooms the emission alone (every wave point asks every element for its obstacle) takes
// minutes, so the tick is measured on the two smaller floors.
BENCHMARK(WaveTick)->Arg(40)->Arg(196)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
