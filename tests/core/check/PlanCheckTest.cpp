// Each finding kind on a small plan, next to a near-miss twin the check must leave alone.
#include "core/English.h"
#include "core/check/CheckPlans.h"

#include "analysis/AnalysisState.h"
#include "check/PlanCheck.h"
#include "project/PlanFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct TExpected {
    TFindingKind Kind;
    std::vector<TElementRef> Elements;
    friend bool operator==(const TExpected&, const TExpected&) = default;
};

void PrintTo(const TExpected& e, std::ostream* os)
{
    *os << FindingKindId(e.Kind) << " {";
    for (const TElementRef& r : e.Elements)
        *os << ' ' << int(r.Kind) << '#' << r.Number;
    *os << " }";
}

struct TCheckCase {
    const char* Name;
    std::function<void(TPlan&)> Build;
    std::vector<TExpected> Expected;
};

void PrintTo(const TCheckCase& c, std::ostream* os) { *os << c.Name; }

// The room's right side ending `short_` units above the bottom side's outer edge, no target.
void RoomWithShortSide(TPlan& p, int32_t short_)
{
    p.Strip(kindWall, {100, 100}, {500, 100});
    p.Strip(kindWall, {500, 100}, {500, 500 - short_});
    p.Strip(kindWall, {500, 500}, {100, 500});
    p.Strip(kindWall, {100, 500}, {100, 100});
}

// A motion detector of the model sitting at (x, 300), looking to the right.
TElementData& DetectorAt(TPlan& p, int32_t x, int32_t model = 1)
{
    TElementData& d = p.Strip(kindMotionDetector, {x, 290}, {x + 40, 290});
    d.DetectorModel = model;
    return d;
}

const TCheckCase Cases[] = {
    {"DoorOnWallThatRunsOn", [](TPlan& p) { p = RoomWithDoor(false); },
     {{TFindingKind::OpeningOnWall, {{kindDoor, 1}, {kindWall, 3}}}}},
    {"DoorInCutOpening", [](TPlan& p) { p = RoomWithDoor(true); }, {}},
    {"WindowOnWallThatRunsOn",
     [](TPlan& p) {
         AddRoomSides(p, false);
         p.Strip(kindWindow, {200, 100}, {280, 100});
     },
     {{TFindingKind::OpeningOnWall, {{kindWindow, 1}, {kindWall, 1}}}}},
    // The window's ends lie beyond both ends of the short wall piece under it.
    {"WindowLongerThanTheWallUnderIt",
     [](TPlan& p) {
         AddRoomSides(p, false);
         p.Strip(kindWall, {240, 300}, {280, 300});
         p.Strip(kindWindow, {200, 300}, {320, 300});
     },
     {{TFindingKind::OpeningOnWall, {{kindWindow, 1}, {kindWall, 5}}}}},
    {"WindowInCutOpening",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 100}, {200, 100});
         p.Strip(kindWindow, {200, 100}, {280, 100});
         p.Strip(kindWall, {280, 100}, {500, 100});
         p.Strip(kindWall, {500, 100}, {500, 500});
         p.Strip(kindWall, {500, 500}, {100, 500});
         p.Strip(kindWall, {100, 500}, {100, 100});
     },
     {}},
    // Midline ends 15 apart: beyond the join tolerance of 12, well within 40.
    {"SideEndsShort", [](TPlan& p) { RoomWithShortSide(p, 20); },
     {{TFindingKind::WallGap, {{kindWall, 2}, {kindWall, 3}}}}},
    {"SideEndsWithinJoin", [](TPlan& p) { RoomWithShortSide(p, 10); }, {}},
    {"SideEndsFarAway", [](TPlan& p) { RoomWithShortSide(p, 60); }, {}},
    // The top side runs 10 past the right one: its midline goes on 15 beyond the corner, where
    // the network already joins the two. No room is open there.
    {"CornerOverhangsByTen",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 70}, {500, 70});
         p.Strip(kindWall, {490, 70}, {490, 370});
     },
     {}},
    // A side that crosses another and runs on 15 beyond it.
    {"SideRunsOnPastACrossing",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 100}, {500, 100});
         p.Strip(kindWall, {300, 80}, {300, 400});
     },
     {}},
    // Both sides stop short of their corner.
    {"CornerNeitherSideReaches",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 100}, {500, 100});
         p.Strip(kindWall, {500, 100}, {500, 480});
         p.Strip(kindWall, {480, 500}, {100, 500});
         p.Strip(kindWall, {100, 500}, {100, 100});
     },
     {{TFindingKind::WallGap, {{kindWall, 2}, {kindWall, 3}}}}},
    // Bodies that overlap end to end, but the midlines of a thin and a thick wall lie 15 apart:
    // the network leaves the line open.
    {"ThinWallEndsOnThickOne",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 70}, {300, 70});
         p.Strip(kindWall, {300, 70}, {500, 70}, 40);
     },
     {{TFindingKind::WallGap, {{kindWall, 1}, {kindWall, 2}}}}},
    {"ObjectInOpenRoom",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 100}, {500, 100});
         p.Strip(kindWall, {500, 100}, {500, 500});
         p.Strip(kindWall, {100, 500}, {100, 100});
         p.Box(kindProtectedObject, {300, 220});
         p.Box(kindControlUnit, {200, 300});
     },
     {{TFindingKind::UnenclosedTarget, {{kindProtectedObject, 1}}},
      {TFindingKind::UnenclosedTarget, {{kindControlUnit, 1}}}}},
    {"ObjectInClosedRoom",
     [](TPlan& p) {
         p = RoomWithDoor(true);
         p.Box(kindControlUnit, {200, 300});
     },
     {}},
    // The left side is 20 thick, from x 100 to 120.
    {"DetectorInsideWall",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 500}, {100, 100}, 20);
         DetectorAt(p, 110);
     },
     {{TFindingKind::DetectorInBarrier, {{kindMotionDetector, 1}, {kindWall, 1}}}}},
    {"DetectorBesideWall",
     [](TPlan& p) {
         p.Strip(kindWall, {100, 500}, {100, 100}, 20);
         DetectorAt(p, 130);
     },
     {}},
    {"DetectorOfUnknownModel", [](TPlan& p) { DetectorAt(p, 1000, 7); },
     {{TFindingKind::UnknownModel, {{kindMotionDetector, 1}}}}},
    {"DetectorOfLastModel", [](TPlan& p) { DetectorAt(p, 1000, 6); }, {}},
    {"PerimeterOfUnknownModel", [](TPlan& p) { p.Strip(kindPerimeterDetector, {1000, 300}, {1200, 300}).DetectorModel = 5; },
     {{TFindingKind::UnknownModel, {{kindPerimeterDetector, 1}}}}},
    {"GlassSensorOfUnknownModel",
     [](TPlan& p) {
         TElementData& w = p.Strip(kindWindow, {1000, 100}, {1080, 100});
         w.HasGlassSensor = true, w.GlassSensorModel = 5;
     },
     {{TFindingKind::UnknownModel, {{kindWindow, 1}}}}},
    // Without a sensor its model does not matter.
    {"NoGlassSensorUnknownModel", [](TPlan& p) { p.Strip(kindWindow, {1000, 100}, {1080, 100}).GlassSensorModel = 5; }, {}},
    {"FurnitureTwice",
     [](TPlan& p) {
         p.Box(kindOtherObject, {600, 600});
         p.Box(kindOtherObject, {600, 600});
     },
     {{TFindingKind::Duplicate, {{kindOtherObject, 2}, {kindOtherObject, 1}}}}},
    {"FurnitureSideBySide",
     [](TPlan& p) {
         p.Box(kindOtherObject, {600, 600});
         p.Box(kindOtherObject, {610, 600});
     },
     {}},
    {"FurnitureAndObjectOnSameCorners",
     [](TPlan& p) {
         p.Box(kindOtherObject, {600, 600}, 40, 40);
         p.Box(kindProtectedObject, {600, 600}, 40, 40);
     },
     {}},
};

class PlanCheckCases : public testing::TestWithParam<TCheckCase> {};

TEST_P(PlanCheckCases, FindsExactlyTheSlip)
{
    TPlan plan;
    GetParam().Build(plan);
    const auto document = DocumentOf(plan);
    std::vector<TExpected> found;
    for (const TFinding& f : CheckPlan(*document)) {
        found.push_back({f.Kind, f.Elements});
        EXPECT_FALSE(f.Text.empty());
    }
    EXPECT_EQ(found, GetParam().Expected);
}

// In an English interface the same slips are found, and told and fixed in English.
TEST_P(PlanCheckCases, SameSlipInEnglish)
{
    TPlan plan;
    GetParam().Build(plan);
    const auto document = DocumentOf(plan);
    const std::vector<TFinding> russian = CheckPlan(*document);
    std::vector<TFinding> english;
    {
        TEnglish language;
        english = CheckPlan(*document);
    }
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        const TFinding &e = english[i], &r = russian[i];
        EXPECT_EQ(e.Kind, r.Kind);
        EXPECT_EQ(e.Elements, r.Elements);
        EXPECT_FALSE(HasCyrillic(e.Text)) << e.Text;
        EXPECT_NE(e.Text, r.Text);
        ASSERT_EQ(e.Fix.has_value(), r.Fix.has_value());
        if (e.Fix)
            EXPECT_FALSE(HasCyrillic(e.Fix->Name)) << e.Fix->Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanCheckCases, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PlanCheckText, NamesTheElementsByKindAndNumber)
{
    const auto document = DocumentOf(RoomWithDoor(false));
    const std::vector<TFinding> findings = CheckPlan(*document);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].Text.find("Дверь (ворота) 1"), std::string::npos) << findings[0].Text;
    EXPECT_NE(findings[0].Text.find("Стена 3"), std::string::npos) << findings[0].Text;
}

TEST(PlanCheckText, EnglishSentenceKeepsItsParts)
{
    const auto document = DocumentOf(RoomWithDoor(false));
    TEnglish language;
    const std::vector<TFinding> findings = CheckPlan(*document);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].Text, "Door (gate) 1 lies on a wall (Wall 3) that runs on under the opening: the analysis "
                                "ignores the opening. The wall must be cut at the ends of the opening");
    ASSERT_TRUE(findings[0].Fix);
    EXPECT_EQ(findings[0].Fix->Name, "cutting out the opening");
}

} // namespace

// Walls reshaped by random grip drags and key moves into slivers whose pieces cross again at one
// spot without end: the splitting used to grow for minutes and gigabytes before any limit.
TEST(PlanCheckLimits, PiecesThatPileUpWithoutEndAreRefused)
{
    TPlanDocument document;
    LoadProject(document, KVARSEL_CHECK_PLANS_DIR "/slivers-that-split-without-end.skv");
    try {
        CheckPlan(document);
        FAIL() << "the check ran to its end";
    } catch (const TAnalysisLimitError& e) {
        EXPECT_STREQ(e.what(), "План слишком сложен для анализа: слишком много элементов рядом друг с другом");
    }
}
