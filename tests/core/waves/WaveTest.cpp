#include "detectors/MoveDets.h"
#include "detectors/PeriDets.h"
#include "model/Walls.h"
#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Emission.h"
#include "waves/WaveQuery.h"
#include "waves/Waves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TElementData Strip(uint8_t kind, int32_t x, int32_t y, int32_t w, int32_t h, int32_t model = 1)
{
    TElementData d;
    d.Kind = kind;
    d.X1 = x, d.Y1 = y, d.X2 = x + w, d.Y2 = y, d.X3 = x + w, d.Y3 = y + h, d.X4 = x, d.Y4 = y + h;
    d.Strength = 90;
    d.DetectorModel = model;
    return d;
}

class Waves : public testing::Test {
protected:
    void SetUp() override
    {
        WaveList.Waves.clear();
        DrawSurface.InitSurface();
        DrawSurface.Extend(1000, 1000);
    }
    void TearDown() override { WaveList.Waves.clear(); }

    TPlanLists plan;
    TWaveQuery query = PlanWaveQuery(plan);

    TPoint1 PointAt(double x, double y, double dx, double dy, int32_t maxDistance = 0)
    {
        TPoint1 p;
        p.Start(maxDistance, 2, x, y, dx, dy, 0, query);
        return p;
    }
    int StepsAlive(TPoint1& p, int limit = 2000)
    {
        int n = 0;
        while (n < limit && p.Step(2, query))
            ++n;
        return n;
    }
};

TEST_F(Waves, QueryFindsTheNearestEdgeAndOrdersItsEnds)
{
    plan.WallList.Add(Strip(kindWall, 100, 100, 40, 10));
    double d = -1;
    int32_t x1, y1, x2, y2;
    EXPECT_TRUE(WaveQuery(plan, 120, 50, 0, 1, d, x1, y1, x2, y2));
    EXPECT_DOUBLE_EQ(d, 50);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{100, 100, 140, 100}));

    // Edge 3 runs from corner 3 (140, 110) to corner 4 (100, 110); the smaller sum comes first.
    EXPECT_TRUE(WaveQuery(plan, 120, 200, 0, -1, d, x1, y1, x2, y2));
    EXPECT_DOUBLE_EQ(d, 90);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{100, 110, 140, 110}));

    EXPECT_FALSE(WaveQuery(plan, 120, 50, 0, -1, d, x1, y1, x2, y2));
    EXPECT_EQ(d, 0);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{0, 0, 0, 0}));
}

TEST_F(Waves, FanOfANinetyDegreeDetectorHas251Points)
{
    struct Case {
        int32_t q;
        std::size_t points;
    };
    for (const Case c : {Case{22, 251}, Case{0, 2}}) {
        TWave1 wave;
        wave.InitFan({100, 100}, {140, 100}, c.q, 0, 2, 0, query);
        EXPECT_EQ(wave.Points.size(), c.points) << "q=" << c.q;
        // Every point but the first starts 15 from the centre and runs straight outwards.
        const TPoint1& p = wave.Points.back();
        EXPECT_NEAR(std::hypot(p.X - 100, p.Y - 100), 15, 1e-9);
        EXPECT_NEAR(p.DX, (p.X - 100) / 15, 1e-9);
    }
}

TEST_F(Waves, FanSpansAboutNinetySixDegrees)
{
    TWave1 wave;
    wave.InitFan({100, 100}, {140, 100}, 22, 0, 2, 0, query);
    const TPoint1& first = wave.Points.front();
    const TPoint1& last = wave.Points.back();
    const double span = std::acos(first.DX * last.DX + first.DY * last.DY) * 180 / M_PI;
    EXPECT_NEAR(span, 96, 1.5);
    EXPECT_LT(first.DY, 0) << "the sweep starts counterclockwise on the screen (upwards)";
}

TEST_F(Waves, LineWaveHas21PointsOneUnitApart)
{
    struct Case {
        TPlanPoint aim;
        TPlanPoint p1, p2;
    };
    const Case cases[] = {{{140, 100}, {100, 110}, {100, 90}}, // along the x axis
                          {{130, 140}, {92, 106}, {108, 94}}}; // u = (0.6, 0.8)
    for (const Case& c : cases) {
        WaveList.Waves.clear();
        WaveList.AddLineWave({100, 100}, 10, c.aim, 0, 2, 0, query);
        const auto& pts = WaveList.Waves.back().Points;
        ASSERT_EQ(pts.size(), 21u);
        EXPECT_DOUBLE_EQ(pts.front().X, c.p1.X);
        EXPECT_DOUBLE_EQ(pts.front().Y, c.p1.Y);
        EXPECT_NEAR(pts.back().X, c.p2.X, 1e-9);
        EXPECT_NEAR(pts.back().Y, c.p2.Y, 1e-9);
        EXPECT_NEAR(std::hypot(pts[1].X - pts[0].X, pts[1].Y - pts[0].Y), 1, 1e-9);
    }
}

TEST_F(Waves, PointDiesAtItsDistanceLimitAndAtThePlanBorders)
{
    TPoint1 limited = PointAt(50, 50, 1, 0, 10);
    EXPECT_EQ(StepsAlive(limited), 5) << "dies once 10 units from its start";

    TPoint1 unlimited = PointAt(50, 50, -1, 0);
    EXPECT_EQ(StepsAlive(unlimited), 23) << "moves while x >= 6, down to x = 4";

    DrawSurface.InitSurface(); // 110 pixels wide at 1:1
    TPoint1 right = PointAt(100, 50, 1, 0);
    EXPECT_EQ(StepsAlive(right), 5) << "dies at the surface's extent";
}

TEST_F(Waves, PointIsMirroredAtTheFirstEdgeAndDiesAfterTheSecond)
{
    plan.WallList.Add(Strip(kindWall, 100, 100, 40, 10)); // edge at y = 100
    plan.WallList.Add(Strip(kindWall, 100, 20, 40, 10));  // edge at y = 30
    TPoint1 p = PointAt(120, 50, 0, 1);
    ASSERT_DOUBLE_EQ(p.HitDistance, 50);
    int steps = 0;
    while (p.Reflections == 0 && p.Step(2, query))
        ++steps;
    EXPECT_EQ(p.Reflections, 1);
    EXPECT_NEAR(p.Y, 98, 1e-9);
    EXPECT_NEAR(p.DY, -1, 1e-9) << "mirrored upwards";
    EXPECT_NEAR(p.HitDistance, 68, 1e-9) << "the next query found the upper wall";

    while (p.Reflections == 1 && p.Step(2, query))
        ++steps;
    EXPECT_EQ(p.Reflections, 2);
    EXPECT_NEAR(p.DY, 1, 1e-9);
    EXPECT_FALSE(p.Step(2, query)) << "removed at the next tick";
}

TEST_F(Waves, ObliquePointLeavesAtTheMirrorAngle)
{
    plan.WallList.Add(Strip(kindWall, 100, 100, 200, 10));
    TPoint1 p = PointAt(150, 50, 0.6, 0.8);
    while (p.Reflections == 0 && p.Step(2, query)) {
    }
    EXPECT_NEAR(p.DX, 0.6, 1e-9);
    EXPECT_NEAR(p.DY, -0.8, 1e-9);
}

TEST_F(Waves, RemainingDistanceOfExactlyZeroMeansNoObstacle)
{
    plan.WallList.Add(Strip(kindWall, 100, 100, 40, 10));
    TPoint1 p = PointAt(120, 98, 0, 1); // 2 before the edge
    ASSERT_TRUE(p.Step(2, query));
    EXPECT_EQ(p.HitDistance, 0);
    EXPECT_EQ(p.Reflections, 0);
    ASSERT_TRUE(p.Step(2, query));
    EXPECT_NEAR(p.Y, 102, 1e-9) << "runs on through the edge";
}

TEST_F(Waves, WaveListDropsDeadWavesInTheSameStep)
{
    WaveList.AddLineWave({50, 50}, 10, {90, 50}, 4, 2, 0, query); // dies after two steps
    WaveList.StepAll(2, query);
    EXPECT_EQ(WaveList.Waves.size(), 1u);
    WaveList.StepAll(2, query);
    EXPECT_EQ(WaveList.Waves.size(), 1u);
    WaveList.StepAll(2, query);
    EXPECT_TRUE(WaveList.Waves.empty());
}

TEST_F(Waves, DetectorsEmitTheirWaves)
{
    plan.MotionDetectorList.Add(Strip(kindMotionDetector, 200, 200, 40, 20, 1));       // 90°, radius 12
    plan.PerimeterDetectorList.Add(Strip(kindPerimeterDetector, 300, 300, 40, 20, 4)); // 5 m
    EmitWaves(plan, query);
    ASSERT_EQ(WaveList.Waves.size(), 2u);
    EXPECT_EQ(WaveList.Waves[0].Points.size(), 251u);
    EXPECT_EQ(WaveList.Waves[0].Points[0].MaxDistance, 240);
    EXPECT_EQ(WaveList.Waves[1].Points.size(), 21u);
    EXPECT_EQ(WaveList.Waves[1].Points[0].MaxDistance, 40) << "min(20 × 5, length of side 1-2)";
}

TEST_F(Waves, AnimationEmitsAtOnceThenEvery101Ticks)
{
    plan.MotionDetectorList.Add(Strip(kindMotionDetector, 200, 200, 40, 20, 4)); // reaches 500 units
    int32_t counter = 10000;
    TWaveAnimation animation;
    animation.Tick(counter, plan);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(WaveList.Waves.size(), 1u);
    for (int i = 0; i < 100; ++i)
        animation.Tick(counter, plan);
    EXPECT_EQ(WaveList.Waves.size(), 1u);
    animation.Tick(counter, plan);
    EXPECT_EQ(WaveList.Waves.size(), 2u);
}

} // namespace
