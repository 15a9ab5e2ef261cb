// The fixes: each one is one undo step that removes its finding, and the cut opening makes the
// analysis count the opening exactly as in a plan drawn with the wall already cut.
#include "core/check/CheckPlans.h"
#include "core/analysis/PlanFigures.h"

#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "check/PlanCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

std::vector<TElementData::Bytes> Records(const TPlanLists& plan)
{
    std::vector<TElementData::Bytes> records;
    ForEachListOrderB(plan, [&](const auto& list) {
        list.ForEach([&](const auto& e) { records.push_back(e.StoredRecord().toBytes()); });
    });
    return records;
}

bool HasKind(const std::vector<TFinding>& findings, TFindingKind kind)
{
    return std::ranges::any_of(findings, [kind](const TFinding& f) { return f.Kind == kind; });
}

TEST(OpeningFix, TheAnalysisCountsTheOpeningAsInAWallDrawnCut)
{
    const auto onWall = DocumentOf(RoomWithDoor(false, 10));
    const auto drawnCut = DocumentOf(RoomWithDoor(true, 10));
    const TFigures before = Analyse(*onWall);
    const TFigures expected = Analyse(*drawnCut);
    // The door of 10 % lock 85 % counts as 8 when the wall is cut; beside the wall it does not count.
    ASSERT_EQ(expected.System, 8);
    ASSERT_NE(before, expected);

    const std::vector<TFinding> findings = CheckPlan(*onWall);
    ASSERT_EQ(findings.size(), 1u);
    ASSERT_TRUE(ApplyFix(*onWall, findings[0]));
    EXPECT_EQ(Analyse(*onWall), expected);
    EXPECT_TRUE(CheckPlan(*onWall).empty());

    // The wall left and right of the opening, ending at the door's ends.
    std::vector<std::array<TPlanPoint, 2>> walls;
    onWall->WallList.ForEach([&](const TWall1& w) { walls.push_back({w.End1(), w.End2()}); });
    EXPECT_NE(std::ranges::find(walls, std::array<TPlanPoint, 2>{{{500, 495}, {340, 495}}}), walls.end());
    EXPECT_NE(std::ranges::find(walls, std::array<TPlanPoint, 2>{{{260, 495}, {100, 495}}}), walls.end());
}

struct TFixCase {
    const char* Name;
    std::function<TPlan()> Build;
    TFindingKind Kind;
};

void PrintTo(const TFixCase& c, std::ostream* os) { *os << c.Name; }

const TFixCase FixCases[] = {
    {"CutOpening", [] { return RoomWithDoor(false); }, TFindingKind::OpeningOnWall},
    // The door sits at the wall's end: only the piece beyond it is left.
    {"CutOpeningAtWallEnd",
     [] {
         TPlan p;
         p.Strip(kindWall, {100, 500}, {400, 500});
         p.Strip(kindDoor, {100, 500}, {180, 500});
         return p;
     },
     TFindingKind::OpeningOnWall},
    {"CloseGap",
     [] {
         TPlan p = RoomWithDoor(true);
         p.Records[1] = TPlan().Strip(kindWall, {500, 100}, {500, 470});
         return p;
     },
     TFindingKind::WallGap},
    // Neither side reaches the corner: the nearest points are the two ends, off both lines.
    {"CloseCornerNeitherSideReaches",
     [] {
         TPlan p = RoomWithDoor(true);
         p.Records[1] = TPlan().Strip(kindWall, {500, 100}, {500, 480});
         p.Records[2] = TPlan().Strip(kindWall, {480, 500}, {340, 500});
         return p;
     },
     TFindingKind::WallGap},
    {"DropDuplicate",
     [] {
         TPlan p = RoomWithDoor(true);
         p.Records.push_back(p.Records[0]);
         return p;
     },
     TFindingKind::Duplicate},
};

class FixCases_ : public testing::TestWithParam<TFixCase> {};

TEST_P(FixCases_, IsOneUndoStepThatRemovesItsFinding)
{
    const auto document = DocumentOf(GetParam().Build());
    const auto before = Records(*document);
    // The gap also leaves the room's target without a closed contour; the fix mends both.
    const std::vector<TFinding> findings = CheckPlan(*document);
    ASSERT_FALSE(findings.empty());
    const TFinding& finding = findings[0];
    ASSERT_EQ(finding.Kind, GetParam().Kind);
    ASSERT_TRUE(finding.Fix);

    ASSERT_TRUE(ApplyFix(*document, finding));
    EXPECT_TRUE(CheckPlan(*document).empty());
    EXPECT_EQ(document->UndoText(), finding.Fix->Name);

    document->Undo();
    EXPECT_FALSE(document->CanUndo());
    EXPECT_EQ(Records(*document), before);
    EXPECT_TRUE(HasKind(CheckPlan(*document), GetParam().Kind));
}

// A fix moves strip ends along the strips: every wall stays a rectangle.
TEST_P(FixCases_, KeepsEveryStripARectangle)
{
    const auto document = DocumentOf(GetParam().Build());
    const std::vector<TFinding> findings = CheckPlan(*document);
    ASSERT_FALSE(findings.empty());
    ASSERT_TRUE(ApplyFix(*document, findings[0]));
    document->WallList.ForEach([](const TWall1& w) {
        const auto& c = w.Corners;
        const int32_t sx = c[1].X - c[0].X, sy = c[1].Y - c[0].Y; // side 1-2
        const int32_t ex = c[3].X - c[0].X, ey = c[3].Y - c[0].Y; // end 1-4
        EXPECT_EQ(c[2].X - c[3].X, sx) << "wall " << w.Number;
        EXPECT_EQ(c[2].Y - c[3].Y, sy) << "wall " << w.Number;
        EXPECT_EQ(sx * ex + sy * ey, 0) << "wall " << w.Number;
    });
}

INSTANTIATE_TEST_SUITE_P(Fixes, FixCases_, testing::ValuesIn(FixCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ApplyAllFixes, LeavesOnlyFindingsWithoutFix)
{
    TPlan plan = RoomWithDoor(false);
    plan.Records.push_back(plan.Records[0]);
    plan.Strip(kindMotionDetector, {1000, 290}, {1040, 290}).DetectorModel = 7;
    const auto document = DocumentOf(plan);
    EXPECT_EQ(ApplyAllFixes(*document), 2);
    const std::vector<TFinding> left = CheckPlan(*document);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Kind, TFindingKind::UnknownModel);
}

} // namespace
