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

namespace {

bool IsStripBarrier(uint8_t kind) { return kind == kindWall || kind == kindDoor || kind == kindWindow; }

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

// Moves the end of the strip nearer to `from` onto `to`.
void CloseGap(TPlanLists& plan, TElementRef e, TPlanPoint from, TPlanPoint to)
{
    ForListOfKind(plan, e.Kind, [&](auto& list) {
        auto* strip = list.Find(e.Number);
        if constexpr (requires { strip->End1(); }) {
            if (!strip)
                return;
            const TPlanPoint a = strip->End1(), b = strip->End2();
            const auto far = [&](TPlanPoint q) { return std::hypot(double(q.X) - from.X, double(q.Y) - from.Y); };
            const int end = far(a) <= far(b) ? 1 : 2;
            const TPlanPoint at = end == 1 ? a : b;
            strip->Corners = StripEndMoved(strip->Corners, end, to.X - at.X, to.Y - at.Y);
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
        // Two ends that miss each other are one slip.
        if (std::ranges::any_of(out, [&](const TFinding& f) {
                return f.Kind == TFindingKind::WallGap && f.Elements == std::vector{near, self};
            }))
            continue;
        const long gapUnits = std::lround(gap->Nearest.Distance);
        TFix fix{Translate("PlanCheck", "смыкание стен"),
                 [self, from = end.Point, to = gap->Nearest.Point](TPlanLists& p) { CloseGap(p, self, from, to); }};
        out.push_back(
            {TFindingKind::WallGap,
             WithArgs(Translate("PlanCheck", "%1 не доходит до элемента %2: зазор %3 больше допуска "
                                             "соединения %4, и помещение остаётся незамкнутым"),
                      ElementName(self), ElementName(near), std::to_string(gapUnits), std::to_string(JoinTolerance)),
             {self, near},
             std::move(fix)});
    }
}
