#pragma once
// Zooming the canvas: the wheel steps through the scales around the mouse, the plan fits the
// window, and 1:1 comes back. The canvas passes its visible window and scrolls to what the
// command returns.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

struct TPlanLists;

// The scales in plan units per pixel, closest first. The scale buttons offer the first three; the
// wheel and fitting reach the far ones, so that a whole floor fits on the screen.
inline constexpr uint8_t ZoomScales[] = {1, 2, 4, 8, 16};

// The canvas's visible window: its scroll position and size, in pixels.
struct TCanvasView {
    QPoint Scroll;
    QSize Size;
};

// The scale `steps` steps closer (positive) or farther (negative) than `scale`; the ends hold.
uint8_t SteppedScale(uint8_t scale, int steps);

// The scroll position at which the plan point under `anchor` (a pixel of the visible window)
// at scale `from` is under it again at scale `to`, to the pixel; never negative.
QPoint ScrollKeeping(QPoint anchor, QPoint scroll, uint8_t from, uint8_t to);

// The smallest rectangle holding every corner of every element, in plan units; empty for an
// empty plan.
QRect PlanBounds(const TPlanLists& plan);

// The closest scale at which a plan of those bounds fits the window whole; the farthest scale
// when none does.
uint8_t FitScale(const QRect& bounds, QSize window);

// The scroll position that puts the centre of `pixels` (surface pixels) at the window's centre;
// never before the origin.
QPoint CentredScroll(const QRect& pixels, QSize window);

// Whole wheel steps (120 per notch) in a wheel delta; the rest waits in `pending`, so the many
// small deltas of a touchpad add up to steps.
int WheelSteps(int& pending, int delta);

// The commands. Each sets the scale (redrawing the plan), grows the surface to cover the new
// window, and returns the scroll position. While the scale buttons are disabled (wave display)
// they change nothing and return view.Scroll.
QPoint ZoomCommand(int steps, QPoint anchor, const TCanvasView& view); // the wheel, around anchor
QPoint ActualSizeCommand(QPoint anchor, const TCanvasView& view);      // 1:1 around anchor
QPoint FitToWindowCommand(const TCanvasView& view);                    // the whole plan, centred
