#include "analysis/FastSplitting.h"

#include "analysis/BoxGrid.h"
#include "analysis/Splitting.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Squares of differences up to 2 · 15000 stay below 2^31 even when two of them are added, and so
// do the line coefficients; splits and joins never carry a point more than 1 outside the plan.
constexpr int32_t SafeCoordinate = 15000;

bool SameEnds(const TElRecord& a, const TElRecord& b) { return a.P1() == b.P1() && a.P2() == b.P2(); }

std::string TooManyNear()
{
    return Translate("Analysis", "План слишком сложен для анализа: слишком много элементов рядом друг с другом");
}

// A set of ordered pairs (i, j) taken out in their order: a sorted row of j for each i, and the
// rows that hold any. A changed element brings back its pairs with every element near it, most of
// them still there, so a lookup in a short row beats a tree node per pair.
class TPendingPairs {
public:
    void Insert(int32_t i, int32_t j)
    {
        if (static_cast<std::size_t>(i) >= rows_.size())
            rows_.resize(static_cast<std::size_t>(i) + 1);
        std::vector<int32_t>& row = rows_[static_cast<std::size_t>(i)];
        const auto at = std::ranges::lower_bound(row, j);
        if (at != row.end() && *at == j)
            return;
        if (row.empty())
            filled_.insert(i);
        row.insert(at, j);
    }

    // Takes out the first pair from `from` on, if any.
    std::optional<std::pair<int32_t, int32_t>> TakeFrom(std::pair<int32_t, int32_t> from)
    {
        for (auto i = filled_.lower_bound(from.first); i != filled_.end(); ++i) {
            std::vector<int32_t>& row = rows_[static_cast<std::size_t>(*i)];
            const auto at = *i == from.first ? std::ranges::lower_bound(row, from.second) : row.begin();
            if (at == row.end())
                continue;
            const std::pair<int32_t, int32_t> pair{*i, *at};
            row.erase(at);
            if (row.empty())
                filled_.erase(i);
            return pair;
        }
        return std::nullopt;
    }

private:
    std::vector<std::vector<int32_t>> rows_;
    std::set<int32_t> filled_;
};

// The ordered pairs that may still change something, scanned in the order of the plain stage.
// A pair leaves the set when a test of it changes nothing; it comes back when one of its two
// elements changes. A pair outside the set would change nothing if tested, so the plain stage's
// scans, and its restarts after each split, only have to visit the pairs in the set.
template <class PairStep, class MayAct>
class TPairScan {
public:
    TPairScan(TAnalys& s, PairStep step, MayAct mayAct)
        : s_(s), step_(step), mayAct_(mayAct), reach_(Reaches(s)), grid_(reach_)
    {
        for (int32_t i = 0; i <= s_.ElementHigh(); ++i)
            grid_.File(i, reach_[static_cast<std::size_t>(i)]);
        for (int32_t i = 0; i <= s_.ElementHigh(); ++i)
            grid_.ForNear(reach_[i], [&](int32_t j) {
                if (i != j && mayAct_(s_.Elements[i], reach_[i], s_.Elements[j], reach_[j]))
                    pending_.Insert(i, j);
            });
    }

    void Run()
    {
        std::pair<int32_t, int32_t> from{0, 0};
        for (;;) {
            const auto next = pending_.TakeFrom(from);
            if (!next)
                return; // a scan without a split: the plain stage stops here
            const auto [i, j] = *next;
            if (++s_.SplitTests > s_.SplitTestLimit)
                throw TAnalysisLimitError(TooManyNear());
            const TElRecord before_i = s_.Elements[i], before_j = s_.Elements[j];
            const int32_t high = s_.ElementHigh();
            const bool split = step_(s_, i, j);
            for (int32_t n = high + 1; n <= s_.ElementHigh(); ++n) {
                reach_.push_back(ReachOf(s_.Elements[n]));
                grid_.File(n, reach_.back());
            }
            if (!SameEnds(before_i, s_.Elements[i]))
                Changed(i);
            if (!SameEnds(before_j, s_.Elements[j]))
                Changed(j);
            for (int32_t n = high + 1; n <= s_.ElementHigh(); ++n)
                Changed(n);
            // The plain stage starts again from the first pair after a split, and goes on with
            // the next pair otherwise.
            from = split ? std::pair<int32_t, int32_t>{0, 0} : std::pair<int32_t, int32_t>{i, j + 1};
        }
    }

private:
    void Changed(int32_t e)
    {
        reach_[e] = ReachOf(s_.Elements[e]);
        grid_.File(e, reach_[e]);
        const TElRecord& re = s_.Elements[e];
        grid_.ForNear(reach_[e], [&](int32_t x) {
            if (x == e)
                return;
            const TElRecord& rx = s_.Elements[x];
            if (mayAct_(re, reach_[e], rx, reach_[x]))
                pending_.Insert(e, x);
            if (mayAct_(rx, reach_[x], re, reach_[e]))
                pending_.Insert(x, e);
        });
    }

    static std::vector<TBox> Reaches(const TAnalys& s)
    {
        std::vector<TBox> reach;
        reach.reserve(static_cast<std::size_t>(s.Elements.Count()));
        for (const TElRecord& e : s.Elements)
            reach.push_back(ReachOf(e));
        return reach;
    }

    TAnalys& s_;
    PairStep step_;
    MayAct mayAct_;
    std::vector<TBox> reach_;
    TBoxGrid grid_;
    TPendingPairs pending_;
};

template <class PairStep, class MayAct>
void ScanPairs(TAnalys& s, PairStep step, MayAct mayAct)
{
    TPairScan<PairStep, MayAct>(s, step, mayAct).Run();
}

// An end of j near element i is what the touching step looks at.
bool MayTouch(const TElRecord&, const TBox& ri, const TElRecord& ej, const TBox&)
{
    return ri.Contains(ej.P1()) || ri.Contains(ej.P2());
}

bool MayCross(const TElRecord&, const TBox& ri, const TElRecord&, const TBox& rj) { return ri.Overlaps(rj); }

// Snap in JoinEndsOnto needs a distance below 12.
bool EndsWithinJoin(TPlanPoint a, TPlanPoint b) { return std::abs(a.X - b.X) < 12 && std::abs(a.Y - b.Y) < 12; }

// The ends within the join distance of p lie in this box.
TBox JoinBox(TPlanPoint p) { return {p.X - 11, p.Y - 11, p.X + 11, p.Y + 11}; }

// Each element's box: the ends never leave their extent.
std::vector<TBox> ElementBoxes(const TAnalys& s)
{
    std::vector<TBox> boxes;
    for (const TElRecord& e : s.Elements)
        boxes.push_back({std::min(e.X1, e.X2), std::min(e.Y1, e.Y2), std::max(e.X1, e.X2), std::max(e.Y1, e.Y2)});
    return boxes;
}

bool MayJoin(const TElRecord& ei, const TElRecord& ej)
{
    return EndsWithinJoin(ei.P1(), ej.P1()) || EndsWithinJoin(ei.P1(), ej.P2()) || EndsWithinJoin(ei.P2(), ej.P1()) ||
           EndsWithinJoin(ei.P2(), ej.P2());
}

} // namespace

bool WithinSafeCoordinates(TPlanPoint p)
{
    const auto safe = [](int32_t v) { return v >= -SafeCoordinate && v <= SafeCoordinate; };
    return safe(p.X) && safe(p.Y);
}

bool WithinSafeCoordinates(const TAnalys& s)
{
    return std::ranges::all_of(
        s.Elements, [](const TElRecord& e) { return WithinSafeCoordinates(e.P1()) && WithinSafeCoordinates(e.P2()); });
}

void SplitTouchingFast(TAnalys& s)
{
    if (!WithinSafeCoordinates(s))
        return SplitTouching(s);
    ScanPairs(s, SplitTouchingPair, MayTouch);
}

void SplitCrossingFast(TAnalys& s)
{
    if (!WithinSafeCoordinates(s))
        return SplitCrossing(s);
    ScanPairs(s, SplitCrossingPair, MayCross);
}

void JoinPointsFast(TAnalys& s)
{
    if (!WithinSafeCoordinates(s))
        return JoinPoints(s);
    // Only element j moves while element i is the outer one, so one look at j decides, and the
    // elements with an end near one of i's ends, taken in index order, are all that can move.
    TBoxGrid ends(ElementBoxes(s));
    const auto file = [&](int32_t j) {
        for (const TPlanPoint q : {s.Elements[j].P1(), s.Elements[j].P2()})
            ends.File(j, {q.X, q.Y, q.X, q.Y});
    };
    for (int32_t j = 0; j <= s.ElementHigh(); ++j)
        file(j);
    std::vector<int32_t> near;
    for (int32_t i = 0; i <= s.ElementHigh(); ++i) {
        near.clear();
        for (const TPlanPoint p : {s.Elements[i].P1(), s.Elements[i].P2()})
            ends.ForNear(JoinBox(p), [&](int32_t j) { near.push_back(j); });
        std::ranges::sort(near);
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const int32_t j : near)
            if (i != j && MayJoin(s.Elements[i], s.Elements[j])) {
                JoinEndsOnto(s, i, j);
                file(j);
            }
    }
    DeleteZeroLength(s);
}

int64_t NearPairs(const TAnalys& s, int64_t limit)
{
    std::vector<TBox> boxes;
    boxes.reserve(static_cast<std::size_t>(s.Elements.Count()));
    for (const TElRecord& e : s.Elements)
        boxes.push_back(ReachOf(e));
    std::ranges::sort(boxes, {}, &TBox::X1);
    // A sweep along x: only boxes that start before one ends can overlap it.
    int64_t count = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].X1 <= boxes[i].X2; ++j)
            if (boxes[i].Overlaps(boxes[j]) && ++count > limit)
                return count;
    return count;
}

void CheckNearPairs(const TAnalys& s)
{
    if (NearPairs(s, s.NearPairLimit) > s.NearPairLimit)
        throw TAnalysisLimitError(TooManyNear());
}
