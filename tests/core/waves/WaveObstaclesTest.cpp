// The indexed wave query against the plain scan over the lists: the same answer, bit for bit, on
// the sample plans, seeded random plans and office floors, for random rays and for the rays
// where rounding decides: along edges, through corners, from points on an edge, and between
// elements at equal distances.
#include "waves/WaveObstacles.h"
#include "core/analysis/RandomPlans.h"
#include "project/ExamplePlans.h"
#include "project/PlanBuilder.h"
#include "project/PlanFile.h"
#include "waves/WaveQuery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>

namespace {

struct TRay {
    double X, Y, DX, DY;
};

struct TAnswer {
    bool Found;
    double Distance;
    int32_t X1, Y1, X2, Y2;
    bool operator==(const TAnswer&) const = default;
};

std::string Describe(const TRay& r)
{
    std::ostringstream s;
    s.precision(17);
    s << "ray from (" << r.X << ", " << r.Y << ") along (" << r.DX << ", " << r.DY << ")";
    return s.str();
}

std::ostream& operator<<(std::ostream& s, const TAnswer& a)
{
    s.precision(17);
    return s << (a.Found ? "found " : "none ") << a.Distance << " (" << a.X1 << ", " << a.Y1 << ")-(" << a.X2 << ", "
             << a.Y2 << ")";
}

TAnswer Plain(const TPlanLists& plan, const TRay& r)
{
    TAnswer a{};
    a.Found = WaveQuery(plan, r.X, r.Y, r.DX, r.DY, a.Distance, a.X1, a.Y1, a.X2, a.Y2);
    return a;
}

TAnswer Indexed(const TWaveObstacles& obstacles, const TRay& r)
{
    TAnswer a{};
    a.Found = obstacles.Query(r.X, r.Y, r.DX, r.DY, a.Distance, a.X1, a.Y1, a.X2, a.Y2);
    return a;
}

// The rays a plan is asked about: random ones over its area, and for its elements the rays
// where rounding and ties decide.
std::vector<TRay> RaysFor(const TPlanLists& plan, uint32_t seed, int randomRays)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
    std::vector<TPlanPoint> corners;
    ForEachWaveObstacleList(plan, [&](const auto& list) {
        for (const auto& e : list.Elements())
            for (int i = 1; i <= 4; ++i)
                corners.push_back(e.Corner(i));
    });
    int32_t maxX = 400, maxY = 400;
    for (const TPlanPoint c : corners)
        maxX = std::max(maxX, c.X), maxY = std::max(maxY, c.Y);
    std::uniform_real_distribution<double> x(-20, maxX + 20.0), y(-20, maxY + 20.0);
    const auto unit = [&] {
        const double a = angle(rng);
        return std::pair{std::cos(a), std::sin(a)};
    };
    const TPlanPoint axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

    std::vector<TRay> rays;
    for (int i = 0; i < randomRays; ++i) {
        const auto [dx, dy] = unit();
        rays.push_back({x(rng), y(rng), dx, dy});
        // From a whole point along an axis: elements that share an edge line lie at equal distances.
        const TPlanPoint d = axes[i % 4];
        rays.push_back({std::round(x(rng) / 10) * 10, std::round(y(rng) / 10) * 10, double(d.X), double(d.Y)});
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TPlanPoint a = corners[i], b = corners[i % 4 == 3 ? i - 3 : i + 1]; // edge i of its element
        const double ex = b.X - a.X, ey = b.Y - a.Y, length = std::hypot(ex, ey);
        if (length == 0)
            continue;
        // Along the edge, from its corner, from its middle and from before it, both ways.
        for (const double s : {1.0, -1.0}) {
            const double dx = s * ex / length, dy = s * ey / length;
            rays.push_back({double(a.X), double(a.Y), dx, dy});
            rays.push_back({a.X + ex / 2, a.Y + ey / 2, dx, dy});
            rays.push_back({a.X - 3 * ex / length, a.Y - 3 * ey / length, dx, dy});
        }
        // From a point on the edge, and through its corner from somewhere else.
        const auto [dx, dy] = unit();
        rays.push_back({a.X + ex / 4, a.Y + ey / 4, dx, dy});
        const double fx = x(rng), fy = y(rng), fl = std::hypot(a.X - fx, a.Y - fy);
        if (fl > 0)
            rays.push_back({fx, fy, (a.X - fx) / fl, (a.Y - fy) / fl});
        // Exactly along an axis through the corner.
        const TPlanPoint d = axes[i % 4];
        rays.push_back({double(a.X - 30 * d.X), double(a.Y - 30 * d.Y), double(d.X), double(d.Y)});
    }
    return rays;
}

// Every ray answered alike; the first difference is reported with its ray.
void ExpectSameAnswers(const TPlanLists& plan, uint32_t seed, int randomRays, const std::string& name)
{
    const TWaveObstacles obstacles(plan);
    for (const TRay& r : RaysFor(plan, seed, randomRays)) {
        const TAnswer plain = Plain(plan, r), indexed = Indexed(obstacles, r);
        if (plain != indexed) {
            ADD_FAILURE() << name << ": " << Describe(r) << "\n  plain:   " << plain << "\n  indexed: " << indexed;
            return;
        }
    }
}

std::unique_ptr<TPlanDocument> Document(const TPlan& plan)
{
    auto document = std::make_unique<TPlanDocument>();
    PutPlan(*document, plan);
    return document;
}

TEST(WaveObstacles, SamplePlansAnswerAsThePlainScan)
{
    for (const char* name : {"room", "two-rooms", "empty"}) {
        TPlanDocument plan;
        LoadProject(plan, std::string(KVARSEL_EXAMPLES_DIR "/") + name + ".skv");
        ExpectSameAnswers(plan, 1, 2000, name);
    }
}

TEST(WaveObstacles, RandomPlansAnswerAsThePlainScan)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const auto plan = Document(TRandomPlan(seed).Build());
        ExpectSameAnswers(*plan, seed, 100, "random plan " + std::to_string(seed));
    }
}

TEST(WaveObstacles, OfficeFloorsAnswerAsThePlainScan)
{
    for (const int rooms : {8, 40}) {
        const auto plan = Document(OfficePlan(rooms));
        ExpectSameAnswers(*plan, static_cast<uint32_t>(rooms), 3000, std::to_string(rooms) + " rooms");
    }
}

// Elements the index must ask whatever their place: edge lines left behind by a drag in
// progress, and corners beyond the grid's bounds.
TEST(WaveObstacles, LooseAndFarElementsAnswerAsThePlainScan)
{
    const auto plan = Document(RoomPlan());
    TWallList& walls = plan->WallList;
    walls.UnselectAll();
    const TPlanPoint end = walls.Elements()[0].End2();
    ASSERT_TRUE(walls.HitGrip(end.X, end.Y));
    walls.DragGrip(end.X + 40, end.Y + 60, TSnap::Grid); // released, the edges would follow
    ASSERT_NE(walls.Elements()[0].End2(), end);
    ExpectSameAnswers(*plan, 7, 2000, "a drag in progress");

    TElementData far;
    far.Kind = kindOtherObject;
    far.setCorner(1, 150000, 100), far.setCorner(2, 150040, 100);
    far.setCorner(3, 150040, 140), far.setCorner(4, 150000, 140);
    plan->OtherObjectList.Add(far);
    ExpectSameAnswers(*plan, 8, 500, "an element far out");
}

TEST(WaveObstacles, KnowsWhenThePlanChanged)
{
    const auto plan = Document(RoomPlan());
    const TWaveObstacles obstacles(*plan);
    EXPECT_TRUE(obstacles.Matches(*plan));
    plan->MotionDetectorList.Clear(); // no obstacle
    EXPECT_TRUE(obstacles.Matches(*plan));
    plan->DoorList.Elements()[0].Corners[0].X += 10;
    EXPECT_FALSE(obstacles.Matches(*plan));
    plan->DoorList.Elements()[0].Corners[0].X -= 10;
    EXPECT_TRUE(obstacles.Matches(*plan));
    plan->WallList.Clear();
    EXPECT_FALSE(obstacles.Matches(*plan));
}

} // namespace
