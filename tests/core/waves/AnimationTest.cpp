// The display's ticks against a run that asks the plain scan for every obstacle and emits in
// one pass: the same waves and the same frames, also when emissions are spread over ticks.
#include "waves/Animation.h"
#include "document/PlanPicture.h"
#include "project/ExamplePlans.h"
#include "project/PlanBuilder.h"
#include "project/PlanFile.h"
#include "surface/DrawSurface.h"
#include "waves/WaveQuery.h"
#include "waves/Waves.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a run leaves after some ticks: every point as it stands, and the picture.
struct TSnapshot {
    std::vector<std::vector<TPoint1>> Waves;
    QImage Frame;
};

bool SamePoint(const TPoint1& a, const TPoint1& b)
{
    return a.X == b.X && a.Y == b.Y && a.DX == b.DX && a.DY == b.DY && a.Reflections == b.Reflections &&
           a.HitDistance == b.HitDistance && a.EdgeX1 == b.EdgeX1 && a.EdgeY1 == b.EdgeY1 && a.EdgeX2 == b.EdgeX2 &&
           a.EdgeY2 == b.EdgeY2 && a.StartX == b.StartX && a.StartY == b.StartY && a.MaxDistance == b.MaxDistance;
}

// The first difference between two snapshots, as text; empty when there is none.
std::string Difference(const TSnapshot& a, const TSnapshot& b)
{
    if (a.Waves.size() != b.Waves.size())
        return std::to_string(a.Waves.size()) + " waves against " + std::to_string(b.Waves.size());
    for (std::size_t w = 0; w < a.Waves.size(); ++w) {
        if (a.Waves[w].size() != b.Waves[w].size())
            return "wave " + std::to_string(w) + ": " + std::to_string(a.Waves[w].size()) + " points against " +
                   std::to_string(b.Waves[w].size());
        for (std::size_t p = 0; p < a.Waves[w].size(); ++p)
            if (!SamePoint(a.Waves[w][p], b.Waves[w][p]))
                return "wave " + std::to_string(w) + ", point " + std::to_string(p);
    }
    return a.Frame == b.Frame ? "" : "the frames differ";
}

const int SnapshotTicks[] = {150, 303, 1000};

class Animation : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const std::string name = GetParam();
        if (name.starts_with("office"))
            PutPlan(plan, OfficePlan(std::stoi(name.substr(6))));
        else
            LoadProject(plan, std::string(KVARSEL_EXAMPLES_DIR "/") + name + ".skv");
        ForEachListOrderB(plan, [](auto& list) { list.UnselectAll(); });
    }
    void TearDown() override { WaveList.Waves.clear(); }

    // A display started on a fresh surface, as the canvas starts it: the plan's extent, of which
    // the bitmaps keep a window.
    void Start()
    {
        WaveList.Waves.clear();
        DrawSurface.InitSurface();
        DrawSurface.ShowWindow(QRect(0, 0, 1000, 700));
        RedrawPlan(plan);
        DrawSurface.SaveToBack();
    }

    TSnapshot Snapshot() const
    {
        TSnapshot s;
        for (const TWave1& w : WaveList.Waves)
            s.Waves.push_back(w.Points);
        s.Frame = DrawSurface.FrontBitmap.copy();
        return s;
    }

    // Runs the ticks and takes a snapshot at each of SnapshotTicks.
    template <class Tick> std::vector<TSnapshot> Run(Tick tick)
    {
        Start();
        std::vector<TSnapshot> snapshots;
        int32_t counter = 10000;
        for (int t = 1; t <= SnapshotTicks[2]; ++t) {
            tick(counter);
            if (std::ranges::find(SnapshotTicks, t) != std::end(SnapshotTicks))
                snapshots.push_back(Snapshot());
        }
        return snapshots;
    }

    // Every obstacle from the plain scan, every emission in one pass.
    std::vector<TSnapshot> PlainRun()
    {
        const TWaveQuery query = PlanWaveQuery(plan);
        return Run([&](int32_t& counter) { ReferenceTick(counter, plan, query); });
    }

    TPlanDocument plan;
};

// Also out of time at every detector, when an emission takes many ticks: meanwhile nothing moves
// and no picture is presented, and once it is done the run goes on as the plain one.
TEST_P(Animation, WavesAndFramesAreThoseOfThePlainScan)
{
    const std::vector<TSnapshot> plain = PlainRun();
    EXPECT_GT(plain[0].Waves.size(), 0u);

    TWaveAnimation animation;
    const std::vector<TSnapshot> indexed = Run([&](int32_t& counter) { EXPECT_TRUE(animation.Tick(counter, plan)); });
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(Difference(indexed[i], plain[i]), "") << "after " << SnapshotTicks[i] << " ticks";

    if (plan.MotionDetectorList.Size() > 8)
        return; // a small floor shows it as well, in a fraction of the time
    TWaveAnimation spreading;
    const auto past = TWaveAnimation::TClock::now();
    int calls = 0;
    const std::vector<TSnapshot> spread = Run([&](int32_t& counter) {
        for (bool first = true;; first = false) {
            const QImage before = DrawSurface.FrontBitmap.copy();
            ++calls;
            const bool done = spreading.Tick(counter, plan, past);
            if (!first)
                ASSERT_TRUE(DrawSurface.FrontBitmap == before) << "a tick that only builds presents nothing";
            if (done)
                return;
            ASSERT_TRUE(spreading.Emitting());
        }
    });
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(Difference(spread[i], plain[i]), "") << "spread, after " << SnapshotTicks[i] << " ticks";
    if (plan.MotionDetectorList.Size() + plan.PerimeterDetectorList.Size() > 1)
        EXPECT_GT(calls, SnapshotTicks[2]) << "the emissions took more than one tick each";
}

INSTANTIATE_TEST_SUITE_P(Plans, Animation, testing::Values("room", "two-rooms", "office8", "office40"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// An emission stopped half way leaves no waves; the next tick builds it whole.
TEST(AnimationEmission, InterruptedLeavesNoWavesAndStartsOver)
{
    TPlanDocument plan;
    PutPlan(plan, OfficePlan(8));
    DrawSurface.InitSurface();
    DrawSurface.Extend(1000, 1000);
    WaveList.Waves.clear();
    TWaveAnimation animation;
    int32_t counter = 10000;
    EXPECT_FALSE(animation.Tick(counter, plan, TWaveAnimation::TClock::now()));
    EXPECT_TRUE(animation.Emitting());
    EXPECT_GT(animation.EmissionDone(), 0.0);
    EXPECT_LT(animation.EmissionDone(), 1.0);
    EXPECT_TRUE(WaveList.Waves.empty());

    animation.Interrupt();
    EXPECT_TRUE(WaveList.Waves.empty());
    EXPECT_EQ(animation.EmissionDone(), 0.0);
    EXPECT_TRUE(animation.Tick(counter, plan));
    EXPECT_FALSE(animation.Emitting());
    EXPECT_EQ(counter, 0);
    ASSERT_EQ(WaveList.Waves.size(), 8u);
    const std::size_t points = WaveList.PointCount();

    WaveList.Waves.clear();
    EmitWaves(plan, PlanWaveQuery(plan));
    EXPECT_EQ(WaveList.PointCount(), points);
    WaveList.Waves.clear();
}

} // namespace
