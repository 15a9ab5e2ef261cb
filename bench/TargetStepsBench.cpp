// The steps of a target's transformation that depend on the target: those where its run and a
// run with no target part ways. An engine that makes the same steps as the transformation may
// share every other step between the targets, but has to make these for each target itself. So
// their total is the least work such an engine can do, and how it grows with the floor bounds how
// the analysis can grow.
#include "PlanGenerator.h"

#include "analysis/EndPoints.h"
#include "analysis/FastNetwork.h"
#include "analysis/Import.h"
#include "analysis/Pipeline.h"
#include "analysis/ReductionPasses.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The live elements after a pass, by identity: the cost field carries each element's first
// index, which the transformation neither reads nor changes. A deleted element is empty.
struct TSnapshot {
    reduction::TPass Kind;
    std::vector<std::optional<TElRecord>> ById;
};

TSnapshot Snapshot(const TFastNetwork& n, reduction::TPass kind, std::size_t elements)
{
    TSnapshot out{kind, std::vector<std::optional<TElRecord>>(elements)};
    TElDb live;
    n.CopyTo(live);
    for (const TElRecord& e : live)
        out.ById[static_cast<std::size_t>(e.Cost)] = e;
    return out;
}

// A step only moves ends and deletes.
bool Same(const TSnapshot& a, const TSnapshot& b, std::size_t id)
{
    const std::optional<TElRecord>&x = a.ById[id], &y = b.ById[id];
    if (!x || !y)
        return !x && !y;
    return x->P1() == y->P1() && x->P2() == y->P2();
}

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

// Told each pass of a target's run, counts its steps that part from the run with no target: while
// the two make passes of the same kinds, the elements that one of them changes in the pass and
// that do not go from the same state to the same state in both; after that, every element the
// target's run changes.
class TDependentSteps {
public:
    explicit TDependentSteps(const std::vector<TSnapshot>& shared) : shared_(shared) {}

    void operator()(TSnapshot next)
    {
        if (prev_) {
            const std::size_t p = ++pass_;
            together_ = together_ && p < shared_.size() && shared_[p].Kind == next.Kind;
            for (std::size_t id = 0; id < next.ById.size(); ++id) {
                const bool changes = !Same(*prev_, next, id);
                if (!together_)
                    steps_ += changes ? 1 : 0;
                else if ((changes || !Same(shared_[p - 1], shared_[p], id)) &&
                         !(Same(*prev_, shared_[p - 1], id) && Same(next, shared_[p], id)))
                    ++steps_;
            }
        }
        prev_ = std::move(next);
    }
    int64_t Steps() const { return steps_; }

private:
    const std::vector<TSnapshot>& shared_;
    std::optional<TSnapshot> prev_;
    std::size_t pass_ = 0;
    bool together_ = true;
    int64_t steps_ = 0;
};

// Up to 100 targets spread over the floor stand for all of them.
void TargetSteps(benchmark::State& state)
{
    TPlanDocument plan;
    PutOfficeFloor(plan, static_cast<int>(state.range(0)));
    TAnalys built;
    ExportToAnalysis(built, plan.ProtectedObjectList);
    ExportToAnalysis(built, plan.ControlUnitList);
    BuildNetwork(built, plan);
    for (int32_t i = 0; i <= built.ElementHigh(); ++i)
        built.Elements[i].Cost = i;
    const TEndPoints points(built.Elements);
    const int32_t targets = built.TargetHigh() + 1, sampled = std::min(targets, 100);
    double perTarget = 0;
    for (auto _ : state) {
        std::vector<TSnapshot> shared;
        Passes(built, points, reduction::TNoTarget{}, [&](TSnapshot s) { shared.push_back(std::move(s)); });
        int64_t steps = 0;
        for (int32_t k = 0; k < sampled; ++k) {
            TDependentSteps own(shared);
            Passes(built, points, built.Targets[k * targets / sampled].P1(), std::ref(own));
            steps += own.Steps();
        }
        perTarget = static_cast<double>(steps) / sampled;
    }
    state.counters["targets"] = targets;
    state.counters["elements"] = built.ElementHigh() + 1;
    state.counters["steps per target"] = perTarget;
    state.counters["steps"] = perTarget * targets;
}

} // namespace

BENCHMARK(TargetSteps)->Arg(40)->Arg(100)->Arg(220)->Arg(400)->Arg(1225)->Iterations(1)->Unit(benchmark::kMillisecond);
