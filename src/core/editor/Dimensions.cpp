/*
 * Converts between an element's four corners in plan units and five readable dimensions, and
 * applies a typed one. TypeDimension parses the text, rebuilds the corners with WithDimension,
 * checks them with CheckLimits and only then stores them. WithSelected limits reading and editing
 * to a single selected element. The plan's y grows downwards while angles grow counter-clockwise,
 * so the sine's sign is flipped in both directions of the conversion.
 */
#include "editor/Dimensions.h"

#include "document/PlanLists.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "model/PlanUnits.h"
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;

// Rounds to 10 units on the grid and to 1 otherwise: 1234.6 becomes 1230 or 1235. The negated
// comparison also catches NaN, and it comes before the cast because converting an out-of-range
// double to an integer is undefined.
int32_t Nearest(double units, TSnap snap)
{
    const double step = snap == TSnap::Grid ? 10.0 : 1.0;
    const double v = std::round(units / step) * step;
    if (!(std::abs(v) <= MaxPlanCoordinate))
        throw rt::InputError(WithArgs(Translate("Dimensions", "Координаты элемента должны лежать в пределах плана: "
                                                              "до %1"),
                                      MetresText(MaxPlanCoordinate)));
    return static_cast<int32_t>(v);
}

std::optional<double> ParseNumber(std::string text)
{
    // Both decimal marks are accepted, so "2,5" reads as 2.5.
    for (char& c : text)
        if (c == ',')
            c = '.';
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // Anything but blanks after the number refuses the text: "1,2,3" stops at its second mark.
    // Infinity and NaN, which strtod accepts, are refused too.
    if (text.empty() || !end || *end != '\0' || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The limits every element keeps, and those of its kind; throws the message naming the one broken.
template <class E>
void CheckLimits(const E& element, const TCorners& c)
{
    for (const TCornerEdge& corner : c)
        if (!InArea(E::Family, corner.X, corner.Y))
            throw rt::InputError(
                WithArgs(Translate("Dimensions", "Элемент должен лежать в пределах плана: углы от %1 до %2 по "
                                                 "каждой оси"),
                         MetresText(E::Family == TFamily::Strip ? 16 : 3), MetresText(EditorPlanLimit)));
    // Measured again from the rounded corners, not taken from the typed value, since rounding can
    // change the length. The results are in metres and are turned back into units for the
    // comparisons.
    const TDimensions d = DimensionsOf(c);
    if (d.Length * PlanUnitsPerMetre < 10 || d.Width * PlanUnitsPerMetre < 1)
        throw rt::InputError(WithArgs(Translate("Dimensions", "Длина элемента должна быть не меньше %1, ширина — "
                                                              "не меньше %2"),
                                      MetresText(10), MetresText(1)));
    // Compiled only for kinds that have a Distance. Five units of slack are left for rounded
    // corners: a Distance of 10 accepts lengths up to 205 units, though the message names 200.
    if constexpr (requires { element.Distance; }) {
        if (d.Length * PlanUnitsPerMetre > 20.0 * element.Distance + 5)
            throw rt::InputError(WithArgs(Translate("Dimensions", "Длина системы периметральной охраны не может "
                                                                  "превышать максимальное расстояние между "
                                                                  "датчиками её модели: %1"),
                                          MetresText(20.0 * element.Distance)));
    }
}

// Runs f on the one selected element; false when not exactly one is selected.
template <class F>
bool WithSelected(F&& f)
{
    // Counting is a separate pass, so f has not touched any element by the time a second selected
    // one is found.
    int selected = 0;
    ForEachListOrderA(Plan(), [&](const auto& list) {
        list.ForEach([&](const auto& e) { selected += e.Selected ? 1 : 0; });
    });
    if (selected != 1)
        return false;
    ForEachListOrderA(Plan(), [&](auto& list) {
        list.ForEach([&](auto& e) {
            if (e.Selected)
                f(e);
        });
    });
    return true;
}

} // namespace

TDimensions DimensionsOf(const TCorners& c)
{
    // Subtracting as doubles avoids integer overflow. A side running straight up the screen has dx
    // = 0 and dy = -50, and atan2(50, 0) gives 90 degrees.
    const double dx = double(c[1].X) - c[0].X, dy = double(c[1].Y) - c[0].Y;
    double angle = std::atan2(-dy, dx) * Degrees;
    if (angle < 0)
        angle += 360;
    // Neither a turn that rounds to 360 nor minus zero: a side running right reads 0.
    if (angle >= 359.95 || angle == 0)
        angle = 0;
    return {double(c[0].X) / PlanUnitsPerMetre, double(c[0].Y) / PlanUnitsPerMetre, std::hypot(dx, dy) / PlanUnitsPerMetre,
            std::hypot(double(c[3].X) - c[0].X, double(c[3].Y) - c[0].Y) / PlanUnitsPerMetre, angle};
}

TCorners WithDimension(const TCorners& corners, TDimension which, double value, TSnap snap)
{
    // The other four values are read back from the corners, so setting X or Y moves the whole
    // element, and setting the angle turns it about corner 1.
    TDimensions d = DimensionsOf(corners);
    switch (which) {
    case TDimension::X: d.X = value; break;
    case TDimension::Y: d.Y = value; break;
    case TDimension::Length: d.Length = value; break;
    case TDimension::Width: d.Width = value; break;
    case TDimension::Angle: d.Angle = value; break;
    }
    const double a = d.Angle / Degrees;
    const double ux = std::cos(a), uy = -std::sin(a); // along side 1-2, the plan's y downwards
    const double x1 = d.X * PlanUnitsPerMetre, y1 = d.Y * PlanUnitsPerMetre;
    const double length = d.Length * PlanUnitsPerMetre, width = d.Width * PlanUnitsPerMetre;
    // Corner 4 lies on the right of side 1-2 as seen on the screen, as every element is placed.
    const int32_t p1x = Nearest(x1, snap), p1y = Nearest(y1, snap);
    // Measured from the rounded corner 1, so that corner's own rounding doesn't add to the error
    // in the length.
    const int32_t p2x = Nearest(p1x + length * ux, snap), p2y = Nearest(p1y + length * uy, snap);
    // One rounded offset serves both ends, which keeps the opposite sides parallel and equal. It
    // ignores the grid so that a thin or slanted element keeps its width. At angle 0 and width 30
    // it is (0, 30), which puts corner 4 below corner 1.
    const int32_t ox = Nearest(-width * uy, TSnap::Free), oy = Nearest(width * ux, TSnap::Free);
    TCorners c = corners;
    const TPlanPoint points[4] = {{p1x, p1y}, {p2x, p2y}, {p2x + ox, p2y + oy}, {p1x + ox, p1y + oy}};
    for (int i = 0; i < 4; ++i) {
        c[i].X = points[i].X;
        c[i].Y = points[i].Y;
    }
    // The edge data depends on the corners and has to be computed again once they have moved.
    ComputeEdges(c);
    return c;
}

std::optional<TDimensions> SelectedDimensions()
{
    std::optional<TDimensions> d;
    WithSelected([&](const auto& e) { d = DimensionsOf(e.Corners); });
    return d;
}

void TypeDimension(TDimension which, const std::string& text)
{
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        throw rt::InputError(WithArgs(Translate("Dimensions", "«%1» — не число"), text));
    EditAction([&] {
        WithSelected([&](auto& e) {
            const TCorners next = WithDimension(e.Corners, which, *value, Editor.Snap());
            // Checked before the assignment, so a refused value leaves the element's corners as
            // they were.
            CheckLimits(e, next);
            e.Corners = next;
        });
        NameStep(StepDimensions);
        RedrawAll();
    });
}

std::string DimensionText(const TDimensions& d, TDimension which)
{
    // Indexed by the enum's value, so the order here must match TDimension's.
    const double v[] = {d.X, d.Y, d.Length, d.Width, d.Angle};
    char text[32];
    std::snprintf(text, sizeof text, which == TDimension::Angle ? "%.1f" : "%.2f", v[static_cast<int>(which)]);
    return text;
}
