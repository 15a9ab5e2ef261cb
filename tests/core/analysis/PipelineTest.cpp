#include "AnalysisPlans.h"

#include "analysis/Report.h"
#include "document/Marking.h"
#include "platform/Errors.h"
#include "project/ExamplePlans.h"

#include <gtest/gtest.h>

namespace {

using Marks = std::vector<TMarkedElement>;

// A free-standing other object of 70 round the protected object, off the object's centre.
void RoomWithObjectInFurniture(TPlan& p)
{
    AddRoomWithDoor(p);
    p.Box(kindOtherObject, {200, 200}, 200, 200);
    p.Box(kindProtectedObject, {220, 230}, 40, 40);
}

struct RunCase {
    const char* name;
    void (*build)(TPlan&);
    std::vector<uint8_t> targetStrengths;
    Marks marked;
    ReportTexts report;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class RunAnalysisTest : public PlanAnalysisTest, public testing::WithParamInterface<RunCase> {};

void PutPlanOf(void (*build)(TPlan&))
{
    TPlan plan;
    build(plan);
    PutPlan(Plan(), plan);
}

} // namespace

// Each plan analysed twice in a row gives the same figures and marks both times.
TEST_P(RunAnalysisTest, StrengthsMarksAndReport)
{
    const RunCase& c = GetParam();
    PutPlanOf(c.build);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ResetAnalysis(Analysis, Plan());
        std::vector<uint8_t> strengths;
        const uint8_t system = RunAnalysis(Analysis, Plan(), false, &strengths, PutMessageOnStateline);
        EXPECT_EQ(strengths, c.targetStrengths);
        EXPECT_EQ(system, *std::min_element(strengths.begin(), strengths.end()));
        EXPECT_EQ(Analysis.SystemStrength, system);
        EXPECT_EQ(MarkedElements(Plan()), c.marked);
        const std::optional<ReportTexts> report = PrepareReport(Analysis, Plan(), ".", PutMessageOnStateline);
        ASSERT_TRUE(report);
        EXPECT_EQ((std::tuple{report->Edit1, report->Edit2, report->Edit3, report->Edit4}),
                  (std::tuple{c.report.Edit1, c.report.Edit2, c.report.Edit3, c.report.Edit4}));
    }
    EXPECT_TRUE(ui.WithPrefix("info: ").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Plans, RunAnalysisTest,
    testing::Values(
        RunCase{"RoomWithDoor", RoomWithObjectInside, {68}, {{kindDoor, 1}}, {"68", "0", "0", "0"}},
        RunCase{"FreeStandingObjectAroundTarget",
                RoomWithObjectInFurniture,
                {91},
                {{kindOtherObject, 1}, {kindDoor, 1}},
                {"91", "0", "0", "0"}},
        RunCase{"TwoTargetsTakeTheWeaker",
                [](TPlan& p) {
                    RoomWithObjectInFurniture(p);
                    p.Box(kindControlUnit, {420, 440});
                },
                {91, 68},
                {{kindOtherObject, 1}, {kindDoor, 1}},
                {"68", "0", "0", "1"}},
        RunCase{"ControlUnitsOnly",
                [](TPlan& p) {
                    AddRoomWithDoor(p);
                    p.Box(kindControlUnit, {420, 440});
                },
                {68},
                {{kindDoor, 1}},
                {"68", "0", "Не уст.", "1"}},
        RunCase{"TargetOutsideEveryLoop",
                [](TPlan& p) {
                    AddRoomWithDoor(p);
                    p.Box(kindProtectedObject, {600, 600}).Cost = 0;
                },
                {0},
                {},
                {"0", "0", "Не уст.", "0"}},
        RunCase{"DevicesOutsideTheRoom",
                RoomWithDevicesOutside,
                {68, 68},
                {{kindDoor, 1}},
                {"68", "6000", "0.5", "13"}}));

TEST_F(PlanAnalysisTest, StagesAreAnnouncedInOrder)
{
    PutPlanOf(RoomWithObjectInside);
    RunAnalysis(Analysis, Plan(), false, nullptr, PutMessageOnStateline);
    ShowReport(Analysis, Plan(), ".", PutMessageOnStateline);
    const std::vector<std::string> expected = {
        "Подготавливаем структуры для нового анализа",
        "Импорт данных 1 *",
        "Импорт данных 2 **",
        "Импорт данных 3 ***",
        "Импорт данных 4 ****",
        "Импорт данных 5 *****",
        "Импорт данных 6 ******",
        "Разбиение соприкасающихся элементов на подэлементы",
        "Разбиение перекрещивающихся элементов на подэлементы",
        "Соединение рядомлежащих точек и удаление нулевых элементов",
        "Последовательно-параллельное преобразование",
        "Выделение контуров защиты",
        "Выделение контуров защиты",
        "Анализ завершен",
        "Подготовка отчета",
    };
    EXPECT_EQ(ui.StatusTexts(), expected);
    EXPECT_EQ(ui.WithPrefix("report: "), std::vector<std::string>{"68"});
}

TEST_F(PlanAnalysisTest, WithoutTargetTheUserIsToldAndNothingIsReported)
{
    PutPlanOf(AddRoomWithDoor);
    MarkElementOfKind(Plan(), kindWall, 2, false);
    ResetAnalysis(Analysis, Plan());
    EXPECT_EQ(RunAnalysis(Analysis, Plan(), true, nullptr, PutMessageOnStateline), 100);
    ShowReport(Analysis, Plan(), ".", PutMessageOnStateline);
    EXPECT_EQ(Analysis.SystemStrength, 100);
    EXPECT_EQ(ui.Calls, (std::vector<std::string>{
                            "status: Подготавливаем структуры для нового анализа",
                            "info: Модель системы охраны должна включать хотя бы один охраняемый объект|"
                            "Отсутствует объект охраны",
                            "status: Анализ завершен",
                        }));
    EXPECT_EQ(MarkedElements(Plan()), Marks{});
}

// A stage that fails ends the run where it is: the status line keeps its text and no element is
// marked, the marks of an earlier run having been cleared.
TEST_F(PlanAnalysisTest, FailingStageSetsNoMarks)
{
    PutPlanOf(RoomWithObjectInside);
    RunAnalysis(Analysis, Plan(), false, nullptr, PutMessageOnStateline);
    ASSERT_EQ(MarkedElements(Plan()), (Marks{{kindDoor, 1}}));
    AddToList(Plan(), StripOf(kindMotionDetector, {300, 400}, {300, 380}));
    Tamper(kindMotionDetector, 1, [](TElementData& d) { d.DetectorModel = 70000; });

    ResetAnalysis(Analysis, Plan());
    EXPECT_THROW(RunAnalysis(Analysis, Plan(), false, nullptr, PutMessageOnStateline), rt::RangeError);
    EXPECT_EQ(StateLineText(), "Импорт данных 6 ******");
    EXPECT_EQ(MarkedElements(Plan()), Marks{});
    EXPECT_EQ(Analysis.WeakHigh(), -1);
}

// The report rebuilds the elements from the devices alone, one record per motion detector, and
// writes the ratio with the separator it is given.
TEST_F(PlanAnalysisTest, ReportRebuildsTheDevices)
{
    PutPlanOf(RoomWithDevicesOutside);
    RunAnalysis(Analysis, Plan(), false, nullptr, PutMessageOnStateline);
    const std::optional<ReportTexts> report = PrepareReport(Analysis, Plan(), ",");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Edit3, "0,5");
    std::vector<int> kinds;
    for (const TElRecord& e : Analysis.Elements)
        kinds.push_back(e.Kind);
    EXPECT_EQ(kinds, (std::vector<int>{kindWindow, kindWindow, kindPerimeterDetector, kindMotionDetector}));
}

TEST_F(PlanAnalysisTest, MarksByKindAndClearingThemAll)
{
    for (uint8_t kind = kindWall; kind <= kindControlUnit; ++kind)
        AddToList(Plan(), PlacedRecord(kind, 100 * kind, 100));
    for (uint8_t kind = 0; kind <= 9; ++kind) {
        MarkElementOfKind(Plan(), kind, 1, false);
        MarkElementOfKind(Plan(), kind, 2, false); // no such element
    }
    // Protected objects and control units carry no mark.
    EXPECT_EQ(MarkedElements(Plan()), (Marks{{kindOtherObject, 1},
                                       {kindWindow, 1},
                                       {kindDoor, 1},
                                       {kindWall, 1},
                                       {kindMotionDetector, 1},
                                       {kindPerimeterDetector, 1}}));
    MarkElementOfKind(Plan(), kindProtectedObject, 7, true);
    EXPECT_EQ(MarkedElements(Plan()), Marks{});
}

// With the pictures off the targets after the first go side by side, and the scans that find
// where they part from their shared run keep the window answering: a stop asked at the first
// poll after the first target ends the run there, before any other target is announced.
TEST_F(PlanAnalysisTest, StopWhileTheTargetsPartEndsTheRun)
{
    PutPlan(Plan(), OfficePlan(6));
    Analysis.Threads = 2;
    struct TStop {};
    int64_t polls = 0, stopAt = -1;
    std::vector<int64_t> pollsAtText;
    Analysis.OnWork = [&] {
        if (++polls == stopAt)
            throw TStop{};
    };
    const TProgress progress = [&](const std::string&) { pollsAtText.push_back(polls); };
    RunAnalysis(Analysis, Plan(), false, nullptr, progress);
    // One run's texts before the shared scans: the preparation, the network's nine steps and the
    // first target's three.
    constexpr std::size_t FirstTargetTexts = 13;
    ASSERT_GT(pollsAtText.size(), FirstTargetTexts);

    ResetAnalysis(Analysis, Plan());
    stopAt = pollsAtText[FirstTargetTexts - 1] + 1;
    polls = 0;
    pollsAtText.clear();
    EXPECT_THROW(RunAnalysis(Analysis, Plan(), false, nullptr, progress), TStop);
    EXPECT_EQ(pollsAtText.size(), FirstTargetTexts);
    Analysis.OnWork = nullptr;
}
