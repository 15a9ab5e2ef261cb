/*
 * Handles what the mouse draws on the canvas: a wall pulled out from its press, a room outline
 * clicked corner by corner, and a ruler. The state lives in the session. A wall draw runs from
 * BeginWallDraw through DrawWallTo to EndWallDraw, and an outline gathers corners until
 * CloseOutline turns them into walls or CancelOutline drops them. UpdateLanding works out where
 * the current action would land, and MeasureText and DrawMarks read that result, so it has to run
 * before them.
 */
#include "editor/Drawing.h"

#include "document/PlanLists.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/Placing.h"
#include "editor/SForm.h"
#include "model/ElementKinds.h"
#include "model/PlanUnits.h"
#include "model/StripCorners.h"
#include "platform/Errors.h"
#include "platform/Translate.h"
#include "surface/DrawSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;
constexpr int32_t CrossArm = 4;
const TColor MarkColour = RGB(0, 120, 215);

// Within this many units of the press the mouse still means a click, whatever the sums say.
constexpr int32_t ClickReach = 5;

TPlanPoint Snapped(int32_t x, int32_t y)
{
    SnapToGrid(x, y, Editor.Snap());
    return {x, y};
}

double Distance(TPlanPoint a, TPlanPoint b) { return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y); }

// Looked up by number on each call; null when no wall is being drawn or the wall is no longer in
// the list.
TWall1* DrawnWall() { return Session().Press.WallDraw ? Plan().WallList.Find(Session().Press.WallDraw->Number) : nullptr; }

void SetCorners(TCorners& corners, const TStripCorners& points)
{
    for (int i = 0; i < 4; ++i) {
        corners[i].X = points[i].X;
        corners[i].Y = points[i].Y;
    }
    ComputeEdges(corners);
}

// Where the wall being drawn ends for the mouse at (x, y); its start when the mouse is still
// where it was pressed.
TPlanPoint WallEnd(int32_t x, int32_t y)
{
    // Needs a wall draw in progress, which both callers check first. With a press at (100, 100), a
    // mouse at (105, 96) is still a click, because neither axis is more than 5 away.
    const TPlanPoint from = Session().Press.WallDraw->From;
    if (std::abs(double(x) - Session().Press.WallDraw->Press.X) <= ClickReach &&
        std::abs(double(y) - Session().Press.WallDraw->Press.Y) <= ClickReach)
        return from;
    // Snapping comes before straightening, so a straightened wall takes the start's coordinate
    // exactly even when the start is off the grid.
    return KeptStraight(from, Snapped(x, y));
}

// The first selected element's first corner: where a move takes the selection.
std::optional<TPlanPoint> MovedCorner()
{
    std::optional<TPlanPoint> corner;
    ForEachListOrderA(Plan(), [&](const auto& list) {
        list.ForEach([&](const auto& e) {
            if (!corner && e.Selected && list.Moving)
                corner = TPlanPoint{e.Corners[0].X, e.Corners[0].Y};
        });
    });
    return corner;
}

bool GripInHand()
{
    return AnyListOrderA(Plan(), [](const auto& list) { return list.Grip != 0; });
}

// Side 1-2 of the first element under the point, in order B: a strip's length, a box's width.
std::optional<double> LengthAt(int32_t x, int32_t y)
{
    // The first hit is kept, so where elements overlap the list order decides which one is
    // measured.
    std::optional<double> length;
    ForEachListOrderB(Plan(), [&](const auto& list) {
        list.ForEach([&](const auto& e) {
            if (!length && e.Contains(x, y))
                length = Distance({e.Corners[0].X, e.Corners[0].Y}, {e.Corners[1].X, e.Corners[1].Y});
        });
    });
    return length;
}

} // namespace

TPlanPoint KeptStraight(TPlanPoint from, TPlanPoint to)
{
    // Absolute differences fold all directions into 0 to 90 degrees, so one pair of tests serves
    // left, right, up and down. If StraightWithin were 3, a line from (0, 0) to (100, 4), at about
    // 2.3 degrees, would end at (100, 0).
    const double dx = std::abs(double(to.X) - from.X), dy = std::abs(double(to.Y) - from.Y);
    if (dx == 0 && dy == 0)
        return to;
    const double angle = std::atan2(dy, dx) * Degrees; // 0 horizontal, 90 vertical
    if (angle <= StraightWithin)
        return {to.X, from.Y};
    if (angle >= 90.0 - StraightWithin)
        return {from.X, to.Y};
    return to;
}

std::vector<TStripCorners> OutlineWalls(std::vector<TPlanPoint> corners)
{
    // Repeated neighbours would give walls of no length. A last corner clicked on the first is
    // dropped below for the same reason, as the outline closes by itself.
    std::vector<TPlanPoint> distinct;
    for (TPlanPoint c : corners)
        if (distinct.empty() || distinct.back() != c)
            distinct.push_back(c);
    while (distinct.size() > 1 && distinct.back() == distinct.front())
        distinct.pop_back();
    if (distinct.size() < 3)
        return {};
    // Twice the signed area, y downwards: positive when the corners run clockwise on the screen,
    // the turn that puts each wall's body on the inner side.
    double area = 0;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        const TPlanPoint a = distinct[i], b = distinct[(i + 1) % distinct.size()];
        // The square (0, 0), (10, 0), (10, 10), (0, 10) runs clockwise on the screen and sums to
        // 200. The same corners listed backwards sum to -200 and are reversed.
        area += double(a.X) * b.Y - double(b.X) * a.Y;
    }
    if (area < 0)
        std::reverse(distinct.begin(), distinct.end());
    std::vector<TStripCorners> walls;
    // The index wraps round, so the last wall runs back to the first corner and there are as many
    // walls as corners.
    for (std::size_t i = 0; i < distinct.size(); ++i)
        walls.push_back(StripCorners(distinct[i], distinct[(i + 1) % distinct.size()], TWall1::DragThickness));
    return walls;
}

void BeginWallDraw(int32_t number, TPlanPoint press)
{
    TWall1* wall = Plan().WallList.Find(number);
    if (!wall)
        return;
    // Keeps the corners the wall was placed with, so that DrawWallTo can bring them back when the
    // mouse returns to the press.
    Session().Press.WallDraw = TWallDraw{number, {wall->Corners[0].X, wall->Corners[0].Y}, press, wall->Corners};
}

void DrawWallTo(int32_t x, int32_t y)
{
    TWall1* wall = DrawnWall();
    if (!wall)
        return;
    const TPlanPoint to = WallEnd(x, y);
    // A wall without length or with its end outside the area isn't drawn; the wall goes back to
    // its placed shape instead of keeping the last valid stretch.
    if (to == Session().Press.WallDraw->From || !InArea(TFamily::Strip, to.X, to.Y)) {
        wall->Corners = Session().Press.WallDraw->Placed;
        return;
    }
    // Built from the fixed start each time, so rounding doesn't pile up over many mouse moves.
    SetCorners(wall->Corners, StripCorners(Session().Press.WallDraw->From, to, TWall1::DragThickness));
}

void EndWallDraw(int32_t x, int32_t y)
{
    // The last position has to be applied before the reset, because DrawWallTo does nothing
    // without the draw's state.
    DrawWallTo(x, y);
    Session().Press.WallDraw.reset();
}

void AddOutlineCorner(int32_t x, int32_t y)
{
    const TPlanPoint corner = Snapped(x, y);
    // A second click on the same snapped point adds no corner.
    if (Session().Outline.empty() || Session().Outline.back() != corner)
        Session().Outline.push_back(corner);
}

void CloseOutline()
{
    const std::vector<TStripCorners> walls = OutlineWalls(Session().Outline);
    // Thrown before the plan or the outline changes, so the corners clicked so far stay and more
    // can be added.
    if (walls.empty())
        throw rt::InputError(Translate("Drawing", "Контур помещения замыкается, когда в нём не меньше трёх углов"));
    ApplyPages();
    ForEachListOrderA(Plan(), [](auto& list) { list.UnselectAll(); });
    // Free placement keeps the computed corners as they are; the outline's own points were snapped
    // when they were clicked.
    for (const TStripCorners& w : walls)
        AddFromPage(kindWall, w, TSnap::Free);
    Session().Outline.clear();
    NameStep(StepOutline);
    EndPlacing(kindWall);
}

bool CancelOutline()
{
    // Remembered before clearing, so the caller learns whether there was an outline to cancel.
    const bool any = !Session().Outline.empty();
    Session().Outline.clear();
    return any;
}

// Both ends start at the press, so the ruler reads zero until RulerTo moves the second. Neither
// end is snapped, which lets it measure between points off the grid.
void BeginRuler(int32_t x, int32_t y) { Session().Press.Ruler = {{x, y}, {x, y}}; }

void RulerTo(int32_t x, int32_t y)
{
    if (Session().Press.Ruler)
        Session().Press.Ruler->second = {x, y};
}

std::string RulerText(TPlanPoint from, TPlanPoint to)
{
    // Counter-clockwise from the right as on paper: the plan's y grows downwards.
    double angle = std::atan2(double(from.Y) - to.Y, double(to.X) - from.X) * Degrees;
    // atan2 gives -180 to 180. From (0, 0) to (100, 100), down and to the right on the screen, it
    // gives -45, shown as 315.
    if (angle < 0)
        angle += 360;
    char degrees[16];
    std::snprintf(degrees, sizeof degrees, "%.0f°", from == to ? 0.0 : angle);
    return MetresText(Distance(from, to)) + ", " + degrees;
}

void UpdateLanding(int32_t x, int32_t y)
{
    // Cleared first, so no mark is left over when none of the cases below applies. A wall draw is
    // tested before the held button because its end follows its own click and straightening rules.
    Session().Landing.reset();
    if (Session().Press.WallDraw) {
        Session().Landing = WallEnd(x, y);
    } else if (Session().Press.ButtonHeld) {
        // A grip in hand lands at the snapped mouse, while a move lands where the selection's
        // first corner now is. A selection band has no landing point.
        if (GripInHand())
            Session().Landing = Snapped(x, y);
        else if (!Session().Press.BandActive)
            Session().Landing = MovedCorner();
    } else if (SelectForm.DownPlacingKind() != 0 || SelectForm.RoomOutlineButton.Down) {
        Session().Landing = Snapped(x, y);
    }
}

std::string MeasureText(int32_t x, int32_t y)
{
    std::string text;
    // Separates the parts with three spaces and puts none before the first, whichever parts are
    // present.
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "   ") + part; };
    if (Session().Press.Ruler)
        add(Translate("Drawing", "Линейка: ") + RulerText(Session().Press.Ruler->first, Session().Press.Ruler->second));
    if (Session().Landing)
        add("x " + MetresNumber(Session().Landing->X) + ", y " + MetresNumber(Session().Landing->Y) + " " +
            Translate("Units", "м"));
    if (const std::optional<double> length = LengthAt(x, y))
        add(Translate("Drawing", "длина ") + MetresText(*length));
    return text;
}

void DrawMarks()
{
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
    // outline.
    for (std::size_t i = 0; i + 1 < Session().Outline.size(); ++i)
        DrawSurface.DrawLine(Session().Outline[i].X, Session().Outline[i].Y, Session().Outline[i + 1].X,
                             Session().Outline[i + 1].Y, psSolid, MarkColour);
    // The dotted line previews the next side, from the last clicked corner to where a click would
    // land.
    if (!Session().Outline.empty() && Session().Landing)
        DrawSurface.DrawLine(Session().Outline.back().X, Session().Outline.back().Y, Session().Landing->X, Session().Landing->Y,
                             psDot, MarkColour);
    if (Session().Press.Ruler)
        DrawSurface.DrawLine(Session().Press.Ruler->first.X, Session().Press.Ruler->first.Y, Session().Press.Ruler->second.X,
                             Session().Press.Ruler->second.Y, psSolid, MarkColour);
    if (const std::optional<TPlanPoint> p = Session().Landing) {
        DrawSurface.DrawLine(p->X - CrossArm, p->Y, p->X + CrossArm + 1, p->Y, psSolid, MarkColour);
        DrawSurface.DrawLine(p->X, p->Y - CrossArm, p->X, p->Y + CrossArm + 1, psSolid, MarkColour);
    }
}
