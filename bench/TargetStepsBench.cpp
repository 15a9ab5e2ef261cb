// The steps of a target's transformation that depend on the target: those where its run and
// another run part ways. An engine that makes the same steps as the transformation may take every
// other step from the other run, but has to make these itself. Against the run with no target
// they are the least work per target of an engine that shares one run between all targets;
// against the run of the room next door, that of an engine that takes each target's run from
// its neighbour's; against the run of the middle of its block, that of one whole run per block.
#include "PlanGenerator.h"

#include "analysis/EndPoints.h"
#include "analysis/FastNetwork.h"
#include "analysis/Import.h"
#include "analysis/Pipeline.h"
#include "analysis/ReductionPasses.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The ends of the live elements after a pass, by identity: the cost field carries each element's
// first index, which the transformation neither reads nor changes. A step only moves ends and
// deletes; a deleted element is empty.
struct TEnds {
    TPlanPoint P1, P2;
    friend bool operator==(const TEnds&, const TEnds&) = default;
};
struct TSnapshot {
    reduction::TPass Kind;
    std::vector<std::optional<TEnds>> ById;
};

TSnapshot Snapshot(const TFastNetwork& n, reduction::TPass kind, std::size_t elements)
{
    TSnapshot out{kind, std::vector<std::optional<TEnds>>(elements)};
    TElDb live;
    n.CopyTo(live);
    for (const TElRecord& e : live)
        out.ById[static_cast<std::size_t>(e.Cost)] = TEnds{e.P1(), e.P2()};
    return out;
}

bool Same(const TSnapshot& a, const TSnapshot& b, std::size_t id) { return a.ById[id] == b.ById[id]; }

// Tells onPass the network after the pruning and after each pass of the transformation around t.
template <class Target, class OnPass>
void Passes(const TAnalys& built, const TEndPoints& points, const Target& t, OnPass&& onPass)
{
    TAnalys s;
    s.Elements = built.Elements;
    const std::size_t elements = static_cast<std::size_t>(built.Elements.Count());
    TFastNetwork n(s, true, points);
    reduction::PruneAllDangling(n);
    onPass(Snapshot(n, reduction::TPass::Prune, elements));
    reduction::SeriesParallelFrom(n, t, false, {}, [&](reduction::TPass kind) { onPass(Snapshot(n, kind, elements)); });
}

// Told each pass of a target's run, counts its steps that part from another run: while the two
// make passes of the same kinds, the elements that one of them changes in the pass and that do
// not go from the same state to the same state in both; after that, every element the target's
// run changes.
class TDependentSteps {
public:
    explicit TDependentSteps(const std::vector<TSnapshot>& other) : other_(other) {}

    void operator()(TSnapshot next)
    {
        if (prev_) {
            const std::size_t p = ++pass_;
            together_ = together_ && p < other_.size() && other_[p].Kind == next.Kind;
            for (std::size_t id = 0; id < next.ById.size(); ++id) {
                const bool changes = !Same(*prev_, next, id);
                if (!together_)
                    steps_ += changes ? 1 : 0;
                else if ((changes || !Same(other_[p - 1], other_[p], id)) &&
                         !(Same(*prev_, other_[p - 1], id) && Same(next, other_[p], id)))
                    ++steps_;
            }
        }
        prev_ = std::move(next);
    }
    int64_t Steps() const { return steps_; }

private:
    const std::vector<TSnapshot>& other_;
    std::optional<TSnapshot> prev_;
    std::size_t pass_ = 0;
    bool together_ = true;
    int64_t steps_ = 0;
};

// An office floor's network with each element's identity in its cost field.
struct TFloor {
    TAnalys Built;
    std::optional<TEndPoints> Points;

    explicit TFloor(int rooms)
    {
        TPlanDocument plan;
        PutOfficeFloor(plan, rooms);
        ExportToAnalysis(Built, plan.ProtectedObjectList);
        ExportToAnalysis(Built, plan.ControlUnitList);
        BuildNetwork(Built, plan);
        for (int32_t i = 0; i <= Built.ElementHigh(); ++i)
            Built.Elements[i].Cost = i;
        Points.emplace(Built.Elements);
    }
    int32_t Targets() const { return Built.TargetHigh() + 1; }
    TPlanPoint At(int32_t k) const { return Built.Targets[k].P1(); }
    // The target nearest to p among those keep(j) accepts; -1 when there is none.
    template <class Keep>
    int32_t NearestTo(TPlanPoint p, Keep&& keep) const
    {
        int32_t best = -1;
        int64_t bestDistance = INT64_MAX;
        for (int32_t j = 0; j < Targets(); ++j) {
            const int64_t dx = int64_t{At(j).X} - p.X, dy = int64_t{At(j).Y} - p.Y, d = dx * dx + dy * dy;
            if (d < bestDistance && keep(j))
                best = j, bestDistance = d;
        }
        return best;
    }
    // The floor cut into n by n blocks: the block of each target.
    std::vector<int32_t> Blocks(int32_t n) const
    {
        int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
        for (int32_t j = 0; j < Targets(); ++j)
            x0 = std::min<int64_t>(x0, At(j).X), y0 = std::min<int64_t>(y0, At(j).Y),
            x1 = std::max<int64_t>(x1, At(j).X), y1 = std::max<int64_t>(y1, At(j).Y);
        std::vector<int32_t> block(static_cast<std::size_t>(Targets()));
        for (int32_t j = 0; j < Targets(); ++j)
            block[static_cast<std::size_t>(j)] = static_cast<int32_t>((At(j).Y - y0) * n / (y1 - y0 + 1) * n +
                                                                      (At(j).X - x0) * n / (x1 - x0 + 1));
        return block;
    }

    template <class Target>
    std::vector<TSnapshot> Run(const Target& t) const
    {
        std::vector<TSnapshot> out;
        Passes(Built, *Points, t, [&](TSnapshot s) { out.push_back(std::move(s)); });
        return out;
    }
    int64_t StepsApart(const std::vector<TSnapshot>& other, int32_t target) const
    {
        TDependentSteps own(other);
        Passes(Built, *Points, Built.Targets[target].P1(), std::ref(own));
        return own.Steps();
    }
};

// Up to 40 targets spread over the floor stand for all of them; other(k) is the run target k is
// compared with.
template <class Other>
void CountSteps(benchmark::State& state, const TFloor& floor, Other&& other)
{
    const int32_t targets = floor.Targets(), sampled = std::min(targets, 40);
    double perTarget = 0;
    for (auto _ : state) {
        int64_t steps = 0;
        for (int32_t k = 0; k < sampled; ++k) {
            const int32_t target = k * targets / sampled;
            steps += floor.StepsApart(other(target), target);
        }
        perTarget = static_cast<double>(steps) / sampled;
    }
    state.counters["targets"] = targets;
    state.counters["elements"] = floor.Built.ElementHigh() + 1;
    state.counters["steps per target"] = perTarget;
    state.counters["steps"] = perTarget * targets;
}

void VersusNoTarget(benchmark::State& state)
{
    const TFloor floor(static_cast<int>(state.range(0)));
    const std::vector<TSnapshot> none = floor.Run(reduction::TNoTarget{});
    CountSteps(state, floor, [&](int32_t) -> const std::vector<TSnapshot>& { return none; });
}

// Against the run of the nearest other target: in the office floor, the one in the room beside.
void VersusNeighbour(benchmark::State& state)
{
    const TFloor floor(static_cast<int>(state.range(0)));
    CountSteps(state, floor, [&](int32_t k) {
        return floor.Run(floor.At(floor.NearestTo(floor.At(k), [&](int32_t j) { return floor.At(j) != floor.At(k); })));
    });
}

// Against the run of the target in the middle of its block, the floor being cut into blocks of
// about the square root of the number of targets each: the least work of an engine that makes
// one whole run per block and takes the block's other targets from it.
void VersusBlockCentre(benchmark::State& state)
{
    const TFloor floor(static_cast<int>(state.range(0)));
    const auto side = static_cast<int32_t>(std::lround(std::pow(floor.Targets(), 0.25)));
    const std::vector<int32_t> block = floor.Blocks(side);
    // Each block's middle: its target nearest to the mean of its targets.
    struct TSum {
        int64_t X = 0, Y = 0, Count = 0;
    };
    std::vector<TSum> sums(static_cast<std::size_t>(side * side));
    for (int32_t j = 0; j < floor.Targets(); ++j) {
        TSum& sum = sums[static_cast<std::size_t>(block[static_cast<std::size_t>(j)])];
        sum.X += floor.At(j).X, sum.Y += floor.At(j).Y, ++sum.Count;
    }
    std::vector<int32_t> middle(sums.size(), -1);
    int32_t blocks = 0;
    for (std::size_t b = 0; b < sums.size(); ++b) {
        if (sums[b].Count == 0)
            continue;
        const TPlanPoint mean{static_cast<int32_t>(sums[b].X / sums[b].Count),
                              static_cast<int32_t>(sums[b].Y / sums[b].Count)};
        middle[b] = floor.NearestTo(mean, [&](int32_t j) { return block[static_cast<std::size_t>(j)] == int32_t(b); });
        ++blocks;
    }
    CountSteps(state, floor, [&](int32_t k) {
        return floor.Run(floor.At(middle[static_cast<std::size_t>(block[static_cast<std::size_t>(k)])]));
    });
    state.counters["blocks"] = blocks;
}

} // namespace

BENCHMARK(VersusNoTarget)->Arg(40)->Arg(100)->Arg(220)->Arg(400)->Arg(1225)->Iterations(1)->Unit(
    benchmark::kMillisecond);
BENCHMARK(VersusNeighbour)->Arg(40)->Arg(100)->Arg(220)->Arg(400)->Arg(1225)->Iterations(1)->Unit(
    benchmark::kMillisecond);
BENCHMARK(VersusBlockCentre)->Arg(40)->Arg(100)->Arg(220)->Arg(400)->Arg(1225)->Iterations(1)->Unit(
    benchmark::kMillisecond);
