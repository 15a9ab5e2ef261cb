#include "document/PlanPicture.h"

#include "surface/DrawSurface.h"

void RedrawPlan(const TPlanLists& plan, const std::function<void()>& under)
{
    // Growth clears both bitmaps, so a pass during which the surface grew is drawn again.
    DrawSurface.RedrawWithRestart([&] {
        DrawSurface.RestoreFromBack();
        if (under)
            under();
        ForEachListOrderA(plan, [](const auto& list) { list.DrawAll(); });
    });
    DrawSurface.Present();
}
