#include "shell/Zoom.h"

#include "document/PlanLists.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "shell/DisplayModes.h"
#include "shell/MainForm.h"
#include "surface/DrawSurface.h"

#include <algorithm>
#include <iterator>

namespace {

int scaleIndex(uint8_t scale)
{
    const auto* at = std::find(std::begin(ZoomScales), std::end(ZoomScales), scale);
    return at == std::end(ZoomScales) ? 0 : static_cast<int>(at - std::begin(ZoomScales));
}

// The scale changed to `to` keeping the plan under `anchor`; the surface reaches the window.
QPoint rescale(uint8_t to, QPoint anchor, const TCanvasView& view)
{
    const QPoint wanted = ScrollKeeping(anchor, view.Scroll, DrawSurface.Scale, to);
    if (to != DrawSurface.Scale)
        ScaleCommand(to);
    const uint32_t growths = DrawSurface.GrowthCount;
    DrawSurface.Extend(wanted.x() + view.Size.width(), wanted.y() + view.Size.height());
    if (DrawSurface.GrowthCount != growths)
        RedrawAll(); // growing cleared the picture
    // The surface stops growing at its limit: no scrolling past it.
    return {std::clamp(wanted.x(), 0, std::max(0, DrawSurface.PixelWidth - view.Size.width())),
            std::clamp(wanted.y(), 0, std::max(0, DrawSurface.PixelHeight - view.Size.height()))};
}

} // namespace

uint8_t SteppedScale(uint8_t scale, int steps)
{
    const int last = static_cast<int>(std::size(ZoomScales)) - 1;
    return ZoomScales[std::clamp(scaleIndex(scale) - steps, 0, last)];
}

QPoint ScrollKeeping(QPoint anchor, QPoint scroll, uint8_t from, uint8_t to)
{
    const auto axis = [&](int a, int s) {
        const int64_t plan = (int64_t{s} + a) * from;
        return static_cast<int>(std::max<int64_t>(0, plan / to - a));
    };
    return {axis(anchor.x(), scroll.x()), axis(anchor.y(), scroll.y())};
}

QSize PlanReach(const TPlanLists& plan)
{
    int32_t right = 0, bottom = 0;
    ForEachListOrderA(plan, [&](const auto& list) {
        for (const auto& e : list.Elements())
            for (const TCornerEdge& c : e.Corners) {
                right = std::max(right, c.X + 1);
                bottom = std::max(bottom, c.Y + 1);
            }
    });
    return {right, bottom};
}

uint8_t FitScale(QSize reach, QSize window)
{
    for (uint8_t s : ZoomScales)
        if ((reach.width() + s - 1) / s <= window.width() && (reach.height() + s - 1) / s <= window.height())
            return s;
    return ZoomScales[std::size(ZoomScales) - 1];
}

int WheelSteps(int& pending, int delta)
{
    pending += delta;
    const int steps = pending / 120;
    pending -= steps * 120;
    return steps;
}

QPoint ZoomCommand(int steps, QPoint anchor, const TCanvasView& view)
{
    if (!MainForm1.ToolBar3Enabled)
        return view.Scroll;
    return rescale(SteppedScale(DrawSurface.Scale, steps), anchor, view);
}

QPoint ActualSizeCommand(const TCanvasView& view)
{
    if (!MainForm1.ToolBar3Enabled)
        return view.Scroll;
    return rescale(1, {view.Size.width() / 2, view.Size.height() / 2}, view);
}

QPoint FitToWindowCommand(const TCanvasView& view)
{
    if (!MainForm1.ToolBar3Enabled)
        return view.Scroll;
    return rescale(FitScale(PlanReach(Plan()), view.Size), {0, 0}, {{0, 0}, view.Size});
}
