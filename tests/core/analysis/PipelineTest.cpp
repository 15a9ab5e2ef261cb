#include "PlanBuilder.h"

#include "analysis/Report.h"
#include "editor/Marking.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

using Marks = std::vector<TMarkedElement>;

TElementData Costing(TElementData r, int32_t cost)
{
    r.Cost = cost;
    return r;
}

// Target points stay off the room's diagonals: a target on one counts as outside the corner's
// triangle, and the loop would collapse round it.
void RoomWithObjectInside() { AddRoomWithDoor(), AddToPlan(BoxRecord(kindProtectedObject, 300, 220, 320, 240)); }

// A free-standing other object of 70 round the protected object, off the object's centre.
void RoomWithObjectInFurniture()
{
    AddRoomWithDoor();
    AddToPlan(BoxRecord(kindOtherObject, 200, 200, 400, 400));
    AddToPlan(BoxRecord(kindProtectedObject, 220, 230, 260, 270));
}

struct RunCase {
    const char* name;
    void (*build)();
    std::vector<uint8_t> targetStrengths;
    Marks marked;
    ReportTexts report;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class RunAnalysisTest : public PlanAnalysisTest, public testing::WithParamInterface<RunCase> {};

} // namespace

// Each plan analysed twice in a row gives the same figures and marks both times.
TEST_P(RunAnalysisTest, StrengthsMarksAndReport)
{
    const RunCase& c = GetParam();
    c.build();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ResetAnalysis(Analysis);
        std::vector<uint8_t> strengths;
        const uint8_t system = RunAnalysis(Analysis, false, &strengths);
        EXPECT_EQ(strengths, c.targetStrengths);
        EXPECT_EQ(system, *std::min_element(strengths.begin(), strengths.end()));
        EXPECT_EQ(Analysis.SystemStrength, system);
        EXPECT_EQ(MarkedElements(), c.marked);
        const std::optional<ReportTexts> report = PrepareReport(Analysis, ".");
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
                [] {
                    RoomWithObjectInFurniture();
                    AddToPlan(BoxRecord(kindControlUnit, 420, 440, 440, 460));
                },
                {91, 68},
                {{kindOtherObject, 1}, {kindDoor, 1}},
                {"68", "0", "0", "1"}},
        RunCase{"ControlUnitsOnly",
                [] {
                    AddRoomWithDoor();
                    AddToPlan(BoxRecord(kindControlUnit, 420, 440, 440, 460));
                },
                {68},
                {{kindDoor, 1}},
                {"68", "0", "Не уст.", "1"}},
        RunCase{"TargetOutsideEveryLoop",
                [] {
                    AddRoomWithDoor();
                    AddToPlan(Costing(BoxRecord(kindProtectedObject, 600, 600, 620, 620), 0));
                },
                {0},
                {},
                {"0", "0", "Не уст.", "0"}}));

TEST_F(PlanAnalysisTest, StagesAreAnnouncedInOrder)
{
    RoomWithObjectInside();
    RunAnalysis(Analysis, false);
    ShowReport(Analysis, ".");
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
    AddRoomWithDoor();
    MarkElementOfKind(kindWall, 2, false);
    ResetAnalysis(Analysis);
    EXPECT_EQ(RunAnalysis(Analysis, true), 100);
    ShowReport(Analysis, ".");
    EXPECT_EQ(Analysis.SystemStrength, 100);
    EXPECT_EQ(ui.Calls, (std::vector<std::string>{
                            "status: Подготавливаем структуры для нового анализа",
                            "info: Модель системы охраны должна включать хотя бы один охраняемый объект|"
                            "Отсутствует объект охраны",
                            "status: Анализ завершен",
                        }));
    EXPECT_EQ(MarkedElements(), Marks{});
}

// A stage that fails ends the run where it is: the status line keeps its text and no element is
// marked, the marks of an earlier run having been cleared.
TEST_F(PlanAnalysisTest, FailingStageSetsNoMarks)
{
    RoomWithObjectInside();
    RunAnalysis(Analysis, false);
    ASSERT_EQ(MarkedElements(), (Marks{{kindDoor, 1}}));
    const int32_t detector = AddToPlan(StripRecord(kindMotionDetector, {300, 400}, {300, 380}));
    Tamper(kindMotionDetector, detector, [](TElementData& d) { d.DetectorModel = 70000; });

    ResetAnalysis(Analysis);
    EXPECT_THROW(RunAnalysis(Analysis, false), rt::RangeError);
    EXPECT_EQ(StateLineText(), "Импорт данных 6 ******");
    EXPECT_EQ(MarkedElements(), Marks{});
    EXPECT_EQ(Analysis.WeakHigh(), -1);
}

// The report counts the devices once each, whatever the zones did to the network, and the
// control units; the protected objects only enter the ratio.
TEST_F(PlanAnalysisTest, ReportRebuildsTheDevices)
{
    RoomWithObjectInside();
    Tamper(kindProtectedObject, 1, [](TElementData& d) { d.Cost = 12000; });
    TElementData window = StripRecord(kindWindow, {1000, 100}, {1080, 100});
    window.HasGlassSensor = true, window.GlassSensorModel = 2;
    AddToPlan(window);
    AddToPlan(StripRecord(kindPerimeterDetector, {1000, 300}, {1200, 300}));
    AddToPlan(StripRecord(kindMotionDetector, {1000, 600}, {1000, 640}));
    AddToPlan(Costing(BoxRecord(kindControlUnit, 420, 440, 440, 460), 300));

    RunAnalysis(Analysis, false);
    const std::optional<ReportTexts> report = PrepareReport(Analysis, ",");
    ASSERT_TRUE(report);
    // 500 + 4000 + 1200 + 300; false rates 2, 5, 5 and the unit's failure 1 combine to 87.
    EXPECT_EQ((std::tuple{report->Edit1, report->Edit2, report->Edit3, report->Edit4}),
              (std::tuple{"68", "6000", "0,5", "13"}));
    EXPECT_EQ(Analysis.ElementHigh(), 3); // window, its sensor, the perimeter line, one detector record
}

TEST_F(PlanAnalysisTest, MarksByKindAndClearingThemAll)
{
    for (uint8_t kind = kindWall; kind <= kindControlUnit; ++kind)
        AddToPlan(PlacedRecord(kind, 100 * kind, 100));
    for (uint8_t kind = 0; kind <= 9; ++kind) {
        MarkElementOfKind(kind, 1, false);
        MarkElementOfKind(kind, 2, false); // no such element
    }
    // Protected objects and control units carry no mark.
    EXPECT_EQ(MarkedElements(), (Marks{{kindOtherObject, 1},
                                       {kindWindow, 1},
                                       {kindDoor, 1},
                                       {kindWall, 1},
                                       {kindMotionDetector, 1},
                                       {kindPerimeterDetector, 1}}));
    MarkElementOfKind(kindProtectedObject, 7, true);
    EXPECT_EQ(MarkedElements(), Marks{});
}
