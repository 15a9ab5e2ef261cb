/*
 * Computes zoom steps, fits and scroll positions for the canvas. A scale is the number of plan
 * units per pixel, so a larger one shows more of the plan. The three commands end in showAt, which
 * sets the scale, grows the surface and redraws if needed; they return the scroll position for the
 * caller to apply. With ToolBar3Enabled off they return the present scroll and change nothing.
 */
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
    // A scale not in the table counts as its first entry, so stepping still starts from a valid
    // index.
    const auto* at = std::find(std::begin(ZoomScales), std::end(ZoomScales), scale);
    return at == std::end(ZoomScales) ? 0 : static_cast<int>(at - std::begin(ZoomScales));
}

// The scale set to `to` and the surface grown to cover the window at `scroll`; the scroll
// position as far as the surface reaches.
QPoint showAt(uint8_t to, QPoint scroll, QSize window)
{
    if (to != DrawSurface.Scale)
        ScaleCommand(to);
    // Compared after Extend to learn whether the surface really grew.
    const uint32_t growths = DrawSurface.GrowthCount;
    DrawSurface.Extend(scroll.x() + window.width(), scroll.y() + window.height());
    if (DrawSurface.GrowthCount != growths)
        RedrawAll(); // growing cleared the picture
    // The surface stops growing at its limit: no scrolling past it.
    return {std::clamp(scroll.x(), 0, std::max(0, DrawSurface.PixelWidth - window.width())),
            std::clamp(scroll.y(), 0, std::max(0, DrawSurface.PixelHeight - window.height()))};
}

// The scale changed to `to` keeping the plan under `anchor`.
QPoint rescale(uint8_t to, QPoint anchor, const TCanvasView& view)
{
    // ScrollKeeping is evaluated before showAt runs, so DrawSurface.Scale is still the old scale
    // here.
    return showAt(to, ScrollKeeping(anchor, view.Scroll, DrawSurface.Scale, to), view.Size);
}

QRect pixelsOf(const QRect& plan, uint8_t scale)
{
    // Built from corner points because QRect's right and bottom are inclusive: 0..99 at scale 4
    // gives 0..24, 25 pixels wide.
    return {QPoint(plan.left() / scale, plan.top() / scale), QPoint(plan.right() / scale, plan.bottom() / scale)};
}

} // namespace

uint8_t SteppedScale(uint8_t scale, int steps)
{
    const int last = static_cast<int>(std::size(ZoomScales)) - 1;
    // Positive steps move towards the start of ZoomScales; the clamp stops at either end.
    return ZoomScales[std::clamp(scaleIndex(scale) - steps, 0, last)];
}

QPoint ScrollKeeping(QPoint anchor, QPoint scroll, uint8_t from, uint8_t to)
{
    const auto axis = [&](int a, int s) {
        // The plan coordinate under the anchor, in 64 bits so the product cannot overflow. Anchor
        // 100, scroll 50, from 4 to 2: 150 * 4 = 600, then 600 / 2 - 100 = 200. A negative result
        // becomes 0, and the point then shifts from under the anchor.
        const int64_t plan = (int64_t{s} + a) * from;
        return static_cast<int>(std::max<int64_t>(0, plan / to - a));
    };
    return {axis(anchor.x(), scroll.x()), axis(anchor.y(), scroll.y())};
}

QRect PlanBounds(const TPlanLists& plan)
{
    // Starts null, which a union ignores, so the origin is not drawn in; a plan without elements
    // returns it null. Corners go in as 1x1 because a rectangle without size would be ignored too.
    QRect bounds;
    ForEachListOrderA(plan, [&](const auto& list) {
        for (const auto& e : list.Elements())
            for (const TCornerEdge& c : e.Corners)
                bounds |= QRect(c.X, c.Y, 1, 1);
    });
    return bounds;
}

uint8_t FitScale(const QRect& bounds, QSize window)
{
    // The first scale in table order that fits wins; if none does, the last is used and the plan
    // overhangs the window.
    for (uint8_t s : ZoomScales) {
        const QSize pixels = pixelsOf(bounds, s).size();
        if (pixels.width() <= window.width() && pixels.height() <= window.height())
            return s;
    }
    return ZoomScales[std::size(ZoomScales) - 1];
}

// Left 100, width 800, window 600 gives 100 + 100 = 200. A plan too near the origin to be centred
// gives a negative value, cut to 0.
QPoint CentredScroll(const QRect& pixels, QSize window)
{
    if (pixels.isEmpty())
        return {0, 0};
    // The centre of the window on the centre of the plan, in whole pixels.
    return {std::max(0, pixels.left() + (pixels.width() - window.width()) / 2),
            std::max(0, pixels.top() + (pixels.height() - window.height()) / 2)};
}

int WheelSteps(int& pending, int delta)
{
    pending += delta;
    const int steps = pending / 120;
    // The remainder is kept in the caller's variable for the next call: deltas 50, 50, 50 give 0,
    // 0, then 1 step with 30 left. Division truncates towards zero, so -150 gives -1 and leaves
    // -30.
    pending -= steps * 120;
    return steps;
}

QPoint ZoomCommand(int steps, QPoint anchor, const TCanvasView& view)
{
    if (!MainForm1.ToolBar3Enabled)
        return view.Scroll;
    return rescale(SteppedScale(DrawSurface.Scale, steps), anchor, view);
}

QPoint ActualSizeCommand(QPoint anchor, const TCanvasView& view)
{
    if (!MainForm1.ToolBar3Enabled)
        return view.Scroll;
    return rescale(1, anchor, view);
}

QPoint FitToWindowCommand(const TCanvasView& view)
{
    if (!MainForm1.ToolBar3Enabled)
        return view.Scroll;
    const QRect bounds = PlanBounds(Plan());
    const uint8_t scale = FitScale(bounds, view.Size);
    // An empty plan bypasses pixelsOf: a null rectangle's right edge of -1 divided by 2 truncates
    // to 0, which would make it a 1x1 rectangle and no longer empty.
    return showAt(scale, CentredScroll(bounds.isEmpty() ? QRect() : pixelsOf(bounds, scale), view.Size), view.Size);
}
