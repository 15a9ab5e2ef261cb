// The underlay's commands on the canvas's plan: loading starts the calibration by clicks, each
// change is an undo step that marks the plan changed, the drawing shows under the grid with its
// opacity, and a source that cannot be read leaves the plan and its underlay as they were.
#include "app/ScriptedUi.h"
#include "core/English.h"
#include "core/dxf/DxfText.h"
#include "core/editor/EditorTestSupport.h"
#include "core/project/ProjectFiles.h"
#include "core/underlay/UnderlayFixtures.h"

#include "platform/Errors.h"
#include "shell/DxfImportCommand.h"
#include "shell/EditCommands.h"
#include "shell/ExportCommands.h"
#include "shell/UnderlayCommands.h"

#include <QFile>
#include <QUndoStack>

#include <set>

namespace {

// A 4 m wall line on A-WALL and a 2 m note up from its left end on NOTES, in centimetres.
TDxfText TwoLayers()
{
    TDxfText dxf(TDxfText::Cm);
    dxf.Line("A-WALL", 0, 0, 400, 0);
    dxf.Line("NOTES", 0, 0, 0, 200);
    return dxf;
}

class UnderlayCommandsTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetUiServices(&ui);
        RedrawAll();
    }
    std::string Write(const char* name, const QByteArray& bytes)
    {
        QFile file(QString::fromStdString(dir.path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.path(name);
    }
    void LoadPicture()
    {
        ui.OpenNames = {Write("marks.png", Encoded(MarkedPicture(), "PNG"))};
        ASSERT_TRUE(RunUserAction(LoadUnderlayCommand));
        ASSERT_TRUE(Plan().Underlay.has_value());
    }

    ScriptedUi ui;
    ScratchDir dir;
};

TEST_F(UnderlayCommandsTest, LoadingThenClicksCalibrateInUndoableSteps)
{
    LoadPicture();
    EXPECT_TRUE(PlanModified());
    EXPECT_EQ(UnderlayStepInProgress(), TUnderlayStepKind::Scale);
    EXPECT_NE(StateLineText().find("Подложка"), std::string::npos);

    // The picture lies one plan unit a pixel: its marks are at (60, 80) and (460, 80).
    Click(60, 80);
    ui.Numbers = {10.0};
    Click(460, 80);
    EXPECT_EQ(UnderlayStepInProgress(), TUnderlayStepKind::Origin);
    Click(60, 80);
    Click(99, 63); // the grid node (101, 61)
    EXPECT_EQ(UnderlayStepInProgress(), TUnderlayStepKind::None);

    const TUnderlay& u = *Plan().Underlay;
    EXPECT_EQ(u.ToPlan.map(QPointF(60, 80)), QPointF(101, 61));
    EXPECT_EQ(u.ToPlan.map(QPointF(460, 80)), QPointF(301, 61));
    EXPECT_TRUE(u.Locked);
    EXPECT_THROW(CalibrateUnderlayCommand(), rt::InputError);
    std::size_t elements = 0;
    ForEachListOrderB(Plan(), [&](const auto& list) { elements += list.Size(); });
    EXPECT_EQ(elements, 0u) << "the clicks placed nothing";

    UndoCommand(); // the move
    EXPECT_EQ(Plan().Underlay->ToPlan.map(QPointF(60, 80)), QPointF(60, 80));
    UndoCommand(); // the scale
    UndoCommand(); // the loading
    EXPECT_FALSE(Plan().Underlay.has_value());
    EXPECT_FALSE(PlanModified());
}

TEST_F(UnderlayCommandsTest, DrawingLiesUnderTheGridWithItsOpacity)
{
    const QRgb before = DrawSurface.PixelAt(58, 78);
    LoadPicture();
    CancelUnderlayStep();
    // Red at half opacity over white, and the grid line through x = 61 still drawn over it.
    const QRgb half = DrawSurface.PixelAt(58, 78);
    EXPECT_EQ(qRed(half), 255);
    EXPECT_NEAR(qGreen(half), 128, 2);
    EXPECT_EQ(DrawSurface.PixelAt(61, 78), qRgb(230, 230, 230));

    ShowUnderlayCommand();
    EXPECT_EQ(DrawSurface.PixelAt(58, 78), before);
    UndoCommand();
    EXPECT_EQ(DrawSurface.PixelAt(58, 78), half);
    RemoveUnderlayCommand();
    EXPECT_EQ(DrawSurface.PixelAt(58, 78), before);
}

TEST_F(UnderlayCommandsTest, UnreadableSourceLeavesPlanAndUnderlayAlone)
{
    LoadPicture();
    CancelUnderlayStep();
    const auto source = Plan().Underlay->Source;
    const int steps = Plan().UndoStack().count();
    const QByteArray png = Encoded(MarkedPicture(), "PNG");
    const QByteArray dxf = QByteArray::fromStdString(TwoLayers().Text());
    const std::pair<const char*, QByteArray> broken[] = {
        {"broken", png.left(png.size() / 3)},
        {"broken", QByteArray("%PDF-1.7 broken")},
        {"cut.dxf", dxf.left(dxf.size() / 2)},
        {"binary.dxf", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22)},
        {"plan.dwg", QByteArray("AC1032\0\0\0\0", 10)},
        {"empty.dxf", QByteArray::fromStdString(TDxfText().Text())},
    };
    for (const auto& [name, bytes] : broken) {
        ui.Errors.clear();
        ui.OpenNames = {Write(name, bytes)};
        EXPECT_FALSE(RunUserAction(LoadUnderlayCommand));
        ASSERT_EQ(ui.Errors.size(), 1u) << name;
        EXPECT_EQ(Plan().Underlay->Source, source);
        EXPECT_EQ(Plan().UndoStack().count(), steps);
    }
}

TEST_F(UnderlayCommandsTest, DxfDrawingNeedsNoCalibrationAndShowsOrHidesEachLayer)
{
    ui.OpenNames = {Write("этаж.dxf", QByteArray::fromStdString(TwoLayers().Text()))};
    ASSERT_TRUE(RunUserAction(LoadUnderlayCommand));
    ASSERT_TRUE(Plan().Underlay.has_value());
    EXPECT_EQ(UnderlayStepInProgress(), TUnderlayStepKind::None) << "its units calibrate it";
    EXPECT_TRUE(Plan().Underlay->Locked);
    // The note runs up from (30, 70) to (30, 30), half opaque over white.
    EXPECT_LT(qGray(DrawSurface.PixelAt(30, 50)), 200);

    ui.Checks = {std::vector<bool>{true, false}};
    UnderlayLayersCommand();
    EXPECT_EQ(Plan().Underlay->HiddenLayers, std::set<std::string>{"NOTES"});
    EXPECT_EQ(DrawSurface.PixelAt(30, 50), qRgb(255, 255, 255));
    EXPECT_LT(qGray(DrawSurface.PixelAt(70, 70)), 200) << "the wall line stays";
    UndoCommand();
    EXPECT_TRUE(Plan().Underlay->HiddenLayers.empty());
    EXPECT_LT(qGray(DrawSurface.PixelAt(30, 50)), 200);

    ui.Checks = {std::nullopt}; // cancelled
    const int steps = Plan().UndoStack().count();
    UnderlayLayersCommand();
    EXPECT_EQ(Plan().UndoStack().count(), steps);
}

TEST_F(UnderlayCommandsTest, ImportedLayersForTheUnderlayOnlyBecomeItInTheImportsStep)
{
    ui.OpenNames = {Write("этаж.dxf", QByteArray::fromStdString(TwoLayers().Text()))};
    ui.OnDxfImport = [](TDxfImportChoice& choice) {
        EXPECT_EQ(choice.Layers.at(1).Name, "NOTES");
        choice.Layers.at(1).Role = TLayerRole::UnderlayOnly;
        return true;
    };
    ImportDxfCommand();
    EXPECT_TRUE(ui.Errors.empty());
    EXPECT_EQ(Plan().WallList.Size(), 1u) << "A-WALL's line";
    ASSERT_TRUE(Plan().Underlay.has_value());
    EXPECT_EQ(Plan().Underlay->HiddenLayers, std::set<std::string>{"A-WALL"});
    EXPECT_LT(qGray(DrawSurface.PixelAt(30, 50)), 200) << "the note under the plan";

    UndoCommand();
    EXPECT_FALSE(Plan().Underlay.has_value());
    EXPECT_EQ(Plan().WallList.Size(), 0u);
    EXPECT_FALSE(PlanModified());
}

TEST_F(UnderlayCommandsTest, LayersAreOnlyADxfDrawingsToShowOrHide)
{
    LoadPicture();
    EXPECT_THROW(UnderlayLayersCommand(), rt::InputError);
}

TEST_F(UnderlayCommandsTest, EscapeGivesUpTheStepAndClicksEditAgain)
{
    LoadPicture();
    EscapeCommand();
    EXPECT_EQ(UnderlayStepInProgress(), TUnderlayStepKind::None);
    EXPECT_EQ(StateLineText(), "");
}

} // namespace

// The report and the plan's export leave the drawing out unless asked: the PDF then carries the
// picture, and a plan without an underlay is not asked at all.
TEST_F(UnderlayCommandsTest, DocumentsShowTheUnderlayOnlyWhenAsked)
{
    EnsureApplication(); // the PDF's fonts
    const auto pdf = [&](const char* name, std::deque<std::optional<int>> choices) {
        ui.SaveNames = {dir.path(name)};
        ui.Choices = std::move(choices);
        ExportReportCommand();
        EXPECT_TRUE(ui.Choices.empty());
        QFile file(QString::fromStdString(dir.path(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    EXPECT_FALSE(pdf("bare.pdf", {}).contains("/Subtype /Image"));
    LoadPicture();
    CancelUnderlayStep();
    EXPECT_FALSE(pdf("without.pdf", {0}).contains("/Subtype /Image"));
    EXPECT_TRUE(pdf("with.pdf", {1}).contains("/Subtype /Image"));

    ui.SaveNames = {dir.path("given-up.pdf")};
    ui.Choices = {std::nullopt};
    ExportReportCommand();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.path("given-up.pdf"))));
}
