// One undoable step on a plan of about 10,000 elements: the change, the recording of the step,
// its undo and its redo; and the recording on a building of such floors, where every step also
// looks at the floors not shown.
#include "PlanGenerator.h"

#include "document/FloorEdits.h"

#include <benchmark/benchmark.h>

namespace {

// 1,225 rooms: about 10,000 elements.
constexpr int Rooms = 1225;

// A wall of the shown floor moves by one grid step and back: two recorded steps per iteration.
// The argument is the number of floors, each of the same office.
void RecordMoveStep(benchmark::State& state)
{
    TPlanDocument plan;
    PutOfficeFloor(plan, Rooms);
    for (int64_t k = 1; k < state.range(0); ++k) {
        TPlanDocument other;
        PutOfficeFloor(other, Rooms);
        AppendFloorsOf(plan, other);
    }
    plan.StartHistory();
    plan.WallList.UnselectAll();
    auto& wall = *plan.WallList.Find(plan.WallList.Count / 2);
    wall.Selected = true;
    int32_t dx = 10;
    for (auto _ : state) {
        wall.MoveBy(dx, 0, TSnap::Grid);
        plan.RecordStep("перемещение");
        dx = -dx;
    }
    state.counters["elements"] = static_cast<double>(plan.WallList.Size() + plan.DoorList.Size() +
                                                     plan.WindowList.Size() + plan.ProtectedObjectList.Size() +
                                                     plan.MotionDetectorList.Size() + plan.ControlUnitList.Size());
}
BENCHMARK(RecordMoveStep)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Deleting a tenth of the walls as one step, then undo and redo of it.
void UndoRedoDelete(benchmark::State& state)
{
    TPlanDocument plan;
    PutOfficeFloor(plan, Rooms);
    plan.WallList.UnselectAll();
    int i = 0;
    plan.WallList.ForEach([&](auto& w) { w.Selected = i++ % 10 == 0; });
    plan.WallList.DeleteSelected();
    plan.RecordStep("удаление");
    for (auto _ : state) {
        plan.Undo();
        plan.Redo();
    }
}
BENCHMARK(UndoRedoDelete)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
