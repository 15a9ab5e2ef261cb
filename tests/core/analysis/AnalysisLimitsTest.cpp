// A run that would grow its network or its transformation beyond the limits is refused with a
// clear text, by every engine at the same step; a run that stays inside them is unchanged.
#include "AnalysisPlans.h"
#include "NetworkBuilder.h"

#include "analysis/FastSplitting.h"
#include "analysis/Pipeline.h"
#include "project/ExamplePlans.h"

#include <gtest/gtest.h>

namespace {

// Crossing walls: n across and n down, each cut n times, with a protected object in one cell.
TPlan CrossingWalls(int n)
{
    TPlan p;
    const int32_t end = 60 + 40 * n;
    for (int i = 0; i < n; ++i) {
        p.Strip(kindWall, {40, 60 + 40 * i}, {end, 60 + 40 * i});
        p.Strip(kindWall, {60 + 40 * i, 40}, {60 + 40 * i, end});
    }
    p.Box(kindProtectedObject, {72, 72});
    return p;
}

struct TRun {
    uint8_t Strength = 0;
    int32_t Elements = 0;
    int64_t Work = 0;
    int64_t SplitTests = 0;
    std::string Error;
};

struct TLimits {
    int32_t Elements = MaxNetworkElements;
    int64_t Work = MaxReductionWork;
    int64_t NearPairs = MaxNearPairs;
    int64_t SplitTests = MaxSplitTests;
};

// An engine, and for the fast one the number of threads: a target that fails side by side is
// run again alone.
struct TEngineRun {
    TAnalysisEngine Engine;
    int32_t Threads;
    const char* Name;
};
constexpr TEngineRun EngineRuns[] = {{TAnalysisEngine::Plain, 1, "plain"},
                                     {TAnalysisEngine::Indexed, 1, "indexed"},
                                     {TAnalysisEngine::Fast, 1, "fast, one thread"},
                                     {TAnalysisEngine::Fast, 2, "fast, two threads"}};

TRun Analyse(const TEngineRun& engine, const TLimits& limits)
{
    TAnalys s;
    s.Threads = engine.Threads;
    s.ElementLimit = limits.Elements;
    s.ReductionWorkLimit = limits.Work;
    s.NearPairLimit = limits.NearPairs;
    s.SplitTestLimit = limits.SplitTests;
    TRun run;
    try {
        run.Strength = RunAnalysis(s, Plan(), false, nullptr, {}, engine.Engine);
    } catch (const TAnalysisLimitError& e) {
        run.Error = e.what();
    }
    run.Elements = s.Elements.Count();
    run.Work = s.ReductionWork;
    run.SplitTests = s.SplitTests;
    return run;
}

struct LimitCase {
    const char* name;
    TPlan (*plan)();
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class AnalysisLimitsTest : public PlanAnalysisTest, public testing::WithParamInterface<LimitCase> {};

} // namespace

TEST_P(AnalysisLimitsTest, RefusedJustBeyondEachLimitByBothEngines)
{
    PutPlan(Plan(), GetParam().plan());
    for (const TEngineRun& engine : EngineRuns) {
        SCOPED_TRACE(engine.Name);
        const TRun free = Analyse(engine, {});
        ASSERT_EQ(free.Error, "");
        ASSERT_GT(free.Work, 0);

        // The largest network a run builds is the one it starts reducing from.
        TAnalys built;
        BuildNetwork(built, Plan(), TNetworkStage::Crossing, {}, engine.Engine);
        const int32_t largest = built.Elements.Count();
        EXPECT_EQ(Analyse(engine, {.Elements = largest}).Error, "");
        const TRun small = Analyse(engine, {.Elements = largest - 1});
        EXPECT_EQ(small.Error, "План слишком сложен для анализа: сеть превысила " + std::to_string(largest - 1) +
                                   " элементов");
        EXPECT_EQ(small.Elements, largest - 1);

        const TRun exact = Analyse(engine, {.Work = free.Work});
        EXPECT_EQ(exact.Error, "");
        EXPECT_EQ(exact.Strength, free.Strength);
        const TRun short_ = Analyse(engine, {.Work = free.Work - 1});
        EXPECT_EQ(short_.Error, "План слишком сложен для анализа: превышен предел шагов преобразования");
        EXPECT_EQ(short_.Work, free.Work);

        TAnalys imported;
        BuildNetwork(imported, Plan(), TNetworkStage::Import, {}, engine.Engine);
        const int64_t pairs = NearPairs(imported, MaxNearPairs);
        ASSERT_GT(pairs, imported.Elements.Count()); // neighbours overlap
        EXPECT_EQ(Analyse(engine, {.NearPairs = pairs}).Error, "");
        EXPECT_EQ(Analyse(engine, {.NearPairs = pairs - 1}).Error,
                  "План слишком сложен для анализа: слишком много элементов рядом друг с другом");

        // Only the fast splitting counts its pair tests.
        if (free.SplitTests > 0) {
            EXPECT_EQ(Analyse(engine, {.SplitTests = free.SplitTests}).Error, "");
            EXPECT_EQ(Analyse(engine, {.SplitTests = free.SplitTests - 1}).Error,
                      "План слишком сложен для анализа: слишком много элементов рядом друг с другом");
        }
    }
}

// Two segments are near when their boxes, widened by 2 + ⌈√(length + 1)⌉, overlap or touch.
// Segments 99 long are widened by 12, so parallel ones 24 apart are near and 25 apart are not.
struct NearCase {
    const char* name;
    std::vector<TElRecord> elements;
    int64_t pairs;
    friend void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }
};

class NearPairsTest : public testing::TestWithParam<NearCase> {};

TEST_P(NearPairsTest, CountedUpToOneBeyondTheLimit)
{
    TAnalys s;
    for (TElRecord e : GetParam().elements)
        AddElement(s, e);
    const int64_t pairs = GetParam().pairs;
    EXPECT_EQ(NearPairs(s, MaxNearPairs), pairs);
    if (pairs > 0)
        EXPECT_EQ(NearPairs(s, pairs - 1), pairs) << "stops one beyond the limit";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearPairsTest,
    testing::Values(NearCase{"crossing", {Seg(0, 50, 99, 50), Seg(50, 0, 50, 99)}, 1},
                    NearCase{"parallel_touching", {Seg(0, 0, 99, 0), Seg(0, 24, 99, 24)}, 1},
                    NearCase{"parallel_apart", {Seg(0, 0, 99, 0), Seg(0, 25, 99, 25)}, 0},
                    NearCase{"end_to_end_apart", {Seg(0, 0, 99, 0), Seg(124, 0, 223, 0)}, 0},
                    NearCase{"three_crossing_one_far",
                             {Seg(0, 50, 99, 50), Seg(50, 0, 50, 99), Seg(0, 0, 99, 99), Seg(5000, 0, 5099, 0)},
                             3}),
    [](const testing::TestParamInfo<NearCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Plans, AnalysisLimitsTest,
                         testing::Values(LimitCase{"crossing_walls", [] { return CrossingWalls(8); }},
                                         LimitCase{"office_floor", [] { return OfficePlan(4); }}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
