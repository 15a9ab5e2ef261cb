// Barrier ends that stop short of another barrier: closer than NearMissDistance, so meant to
// meet it, yet farther than the analysis joins, so the room they should close stays open.
#include "check/BarrierNetwork.h"
#include "check/Checks.h"
#include "check/ElementNames.h"
#include "check/StripEdit.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include "analysis/Splitting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace {

bool IsStripBarrier(uint8_t kind) { return kind == kindWall || kind == kindDoor || kind == kindWindow; }

bool IsPieceOf(const TElRecord& piece, const TElementRef& e) { return piece.Kind == e.Kind && piece.Number == e.Number; }

struct TGap {
    int32_t Piece = -1;
    TNearest Nearest;
};

// The nearest piece of another strip barrier.
std::optional<TGap> NearestOther(const TAnalys& net, const TElRecord& from, TPlanPoint p)
{
    std::optional<TGap> best;
    for (int32_t j = 0; j <= net.ElementHigh(); ++j) {
        const TElRecord& e = net.Elements[j];
        if (!IsStripBarrier(e.Kind) || (e.Kind == from.Kind && e.Number == from.Number))
            continue;
        const TNearest n = NearestOnSegment(p, e.P1(), e.P2());
        if (!best || n.Distance < best->Nearest.Distance)
            best = TGap{j, n};
    }
    return best;
}

// Whether the network already connects the two elements at a shared point. A piece left over
// beyond such a point (a wall that overhangs a corner or a crossing) ends loose, but the rooms
// around it are closed: it is no gap.
bool Joined(const TAnalys& net, const TElementRef& a, const TElementRef& b)
{
    std::set<std::pair<int32_t, int32_t>> ends;
    for (const TElRecord& e : net.Elements)
        if (IsPieceOf(e, a))
            ends.insert({e.X1, e.Y1}), ends.insert({e.X2, e.Y2});
    return std::ranges::any_of(net.Elements, [&](const TElRecord& e) {
        return IsPieceOf(e, b) && (ends.contains({e.X1, e.Y1}) || ends.contains({e.X2, e.Y2}));
    });
}

struct TPointF {
    double X = 0, Y = 0;
};

// Where the line from a through the loose end b meets the line through c and d. When the lines
// are parallel or meet farther than NearMissDistance from b: the point of the first line nearest
// to `near`.
TPointF Meeting(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d, TPlanPoint near)
{
    const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y;
    const double vx = double(d.X) - c.X, vy = double(d.Y) - c.Y;
    const double cross = ux * vy - uy * vx;
    const double uu = ux * ux + uy * uy, vv = vx * vx + vy * vy;
    const auto at = [&](double t) { return TPointF{a.X + t * ux, a.Y + t * uy}; };
    if (std::fabs(cross) > 1e-9 * std::sqrt(uu * vv)) {
        const TPointF x = at(((double(c.X) - a.X) * vy - (double(c.Y) - a.Y) * vx) / cross);
        if (std::hypot(x.X - b.X, x.Y - b.Y) < NearMissDistance)
            return x;
    }
    return at(uu > 0 ? ((double(near.X) - a.X) * ux + (double(near.Y) - a.Y) * uy) / uu : 1.0);
}

// Moves the end of the strip nearer to `to` to the point of its line nearest `to`: both
// corners of that end move by the same step, so the strip keeps its shape. With onlyGrow the
// end moves only when `to` lies beyond it.
void ExtendTo(TPlanLists& plan, const TElementRef& e, TPointF to, bool onlyGrow)
{
    ForListOfKind(plan, e.Kind, [&](auto& list) {
        auto* strip = list.Find(e.Number);
        if constexpr (requires { strip->End1(); }) {
            if (!strip)
                return;
            const TPlanPoint a = strip->End1(), b = strip->End2();
            const auto dist = [&](TPlanPoint q) { return std::hypot(q.X - to.X, q.Y - to.Y); };
            const int end = dist(a) <= dist(b) ? 1 : 2;
            const TPlanPoint at = end == 1 ? a : b, fixed = end == 1 ? b : a;
            const TPlanPoint target{static_cast<int32_t>(std::lround(to.X)), static_cast<int32_t>(std::lround(to.Y))};
            const double length = std::hypot(double(at.X) - fixed.X, double(at.Y) - fixed.Y);
            const double along = Along(target, fixed, at).T;
            if (along <= 0 || (onlyGrow && along <= length))
                return;
            // The step, along the strip: its share of the direction from the fixed end.
            const double k = (along - length) / length;
            const int32_t dx = static_cast<int32_t>(std::lround(k * (double(at.X) - fixed.X)));
            const int32_t dy = static_cast<int32_t>(std::lround(k * (double(at.Y) - fixed.Y)));
            strip->Corners = StripEndMoved(strip->Corners, end, dx, dy);
        }
    });
}

} // namespace

void FindWallGaps(const TPlanLists&, const TAnalys& net, TFindings& out)
{
    for (const TLooseEnd& end : LooseEnds(net)) {
        const TElRecord& piece = net.Elements[end.Piece];
        if (!IsStripBarrier(piece.Kind))
            continue;
        const std::optional<TGap> gap = NearestOther(net, piece, end.Point);
        if (!gap || gap->Nearest.Distance >= NearMissDistance)
            continue;
        const TElRecord& other = net.Elements[gap->Piece];
        const TElementRef self{piece.Kind, piece.Number}, near{other.Kind, other.Number};
        if (Joined(net, self, near))
            continue;
        // Two ends that miss each other are one slip.
        if (std::ranges::any_of(out, [&](const TFinding& f) {
                return f.Kind == TFindingKind::WallGap && f.Elements == std::vector{near, self};
            }))
            continue;
        const long gapUnits = std::lround(gap->Nearest.Distance);
        // Both strips run on to the point where their lines meet; the other only where it stops
        // short of that point, as at a corner that neither side reaches.
        const TPointF meeting = Meeting(piece.OtherEnd(piece.P1() == end.Point ? 1 : 2), end.Point, other.P1(),
                                        other.P2(), gap->Nearest.Point);
        // Side by side, as two parallel strips that miss each other, no move along a strip closes it.
        std::optional<TFix> fix;
        if (std::hypot(meeting.X - end.Point.X, meeting.Y - end.Point.Y) >= 1)
            fix = TFix{Translate("PlanCheck", "смыкание стен"), [self, near, meeting](TPlanLists& p) {
                           ExtendTo(p, self, meeting, false);
                           ExtendTo(p, near, meeting, true);
                       }};
        out.push_back(
            {TFindingKind::WallGap,
             WithArgs(Translate("PlanCheck", "%1 не доходит до элемента %2: зазор %3 больше допуска "
                                             "соединения %4, и помещение остаётся незамкнутым"),
                      ElementName(self), ElementName(near), std::to_string(gapUnits), std::to_string(JoinTolerance)),
             {self, near},
             std::move(fix)});
    }
}
