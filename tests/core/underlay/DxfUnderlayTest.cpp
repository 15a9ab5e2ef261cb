// A DXF drawing under the plan: laid by its own units, its hidden layers left out, kept in the
// project file with them, and drawn in the exports that ask for the underlay.
#include "core/dxf/DxfText.h"
#include "core/project/ProjectFiles.h"

#include "export/ExportFiles.h"
#include "export/PlanImage.h"
#include "platform/Errors.h"
#include "project/ExamplePlans.h"
#include "project/PlanFile.h"
#include "underlay/Calibration.h"
#include "underlay/DxfLines.h"
#include "underlay/SourceReader.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// A 4 m line along the bottom on A-WALL and a 2 m line up from its left end on NOTES, in the
// drawing's units. Laid by the units, the extent starts 30 units inside the plan: the wall runs
// from (30, 70) to (110, 70) and the note from (30, 70) up to (30, 30).
QByteArray TwoLines(TDxfText::Units units, double perMetre)
{
    // The same two lengths in metres are written in whichever unit is asked for: the 4 m wall is
    // 4000 long in millimetres and 4 in metres. Y is written upwards here, so the note's end has a
    // positive y.
    TDxfText dxf(units);
    dxf.Line("A-WALL", 0, 0, 4 * perMetre, 0);
    dxf.Line("NOTES", 0, 0, 0, 2 * perMetre);
    return QByteArray::fromStdString(dxf.Text());
}

// Goes through the real decoder and NewUnderlay, so the placement comes from the units in the
// bytes and not from the test. The page index 0 is only there to fill the argument.
TUnderlay DxfUnderlay(const QByteArray& bytes)
{
    // Full opacity keeps the lines well below the grey level that DarkNear looks for.
    TUnderlay u = NewUnderlay(DecodeUnderlaySource(bytes, TUnderlayKind::DxfLines, "этаж.dxf", 0));
    u.Opacity = 100;
    return u;
}

// A line crosses the pixel or one beside it (the grid is light grey, the lines nearly black).
bool DarkNear(const QImage& image, int x, int y)
{
    // Looks at a 3 x 3 square, which absorbs the rounding of a line to pixels. The point must lie
    // at least one pixel inside the image, because the neighbours are read without a bounds check.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(image.pixel(x + dx, y + dy)) < 128)
                return true;
    return false;
}

// Units and PerMetre must agree, or the drawing would no longer be 4 m wide and the fixed
// coordinates in the test would not hold.
struct UnitsCase {
    const char* Name;
    TDxfText::Units Units;
    // Drawing units in one metre, for example 1000 / 25.4, about 39.37, for inches.
    double PerMetre;
};

class DxfUnderlayUnits : public testing::TestWithParam<UnitsCase> {};

TEST_P(DxfUnderlayUnits, LinesLieWhereTheUnitsPutThem)
{
    TUnderlay u = DxfUnderlay(TwoLines(GetParam().Units, GetParam().PerMetre));
    EXPECT_TRUE(u.Locked) << "the units calibrate it";
    // The right end of the wall in the drawing's own units, (4000, 0) for millimetres, has to land
    // on (110, 70) in every case: 4 m make 80 plan units. The tolerance is for factors such as the
    // inch one, which have no exact double.
    const QPointF end = u.ToPlan.map(QPointF(4 * GetParam().PerMetre, 0));
    EXPECT_NEAR(end.x(), 110, 1e-6);
    EXPECT_NEAR(end.y(), 70, 1e-6);

    // With no elements in the plan, a dark pixel can only come from the underlay. At scale 1 plan
    // units are read as pixels.
    const TPlanLists empty;
    const QImage shown = PlanBitmap(empty, 1, &u);
    EXPECT_TRUE(DarkNear(shown, 75, 70)) << "the wall line";
    EXPECT_TRUE(DarkNear(shown, 30, 50)) << "the note line";
    // These points lie 5 pixels off a line while DarkNear reaches only 1, so a line drawn too
    // thick or slightly displaced is caught.
    EXPECT_FALSE(DarkNear(shown, 75, 65));
    EXPECT_FALSE(DarkNear(shown, 35, 50));
    EXPECT_FALSE(DarkNear(shown, 75, 75));

    // Only the underlay's list changes, not its source or transform, so the wall must stay where
    // it was.
    u.HiddenLayers = {"NOTES"};
    const QImage hidden = PlanBitmap(empty, 1, &u);
    EXPECT_TRUE(DarkNear(hidden, 75, 70));
    EXPECT_FALSE(DarkNear(hidden, 30, 50)) << "a hidden layer is not drawn";
}

// A drawing without units must land exactly where the millimetre one does. The names become part
// of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Units, DxfUnderlayUnits,
                         testing::Values(UnitsCase{"Millimetres", TDxfText::Mm, 1000},
                                         UnitsCase{"Centimetres", TDxfText::Cm, 100},
                                         UnitsCase{"Metres", TDxfText::M, 1},
                                         UnitsCase{"Inches", TDxfText::In, 1000 / 25.4},
                                         UnitsCase{"NoneCountsAsMillimetres", TDxfText::Unitless, 1000}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DxfUnderlaySource, IsRecognisedByItsContentAndRefusedWhenBroken)
{
    const QByteArray good = TwoLines(TDxfText::Mm, 1000);
    EXPECT_EQ(SourceKindOf(good), TUnderlayKind::DxfLines);
    // The first three are beginnings of a DXF too short to be accepted. 999, the group code of a
    // DXF comment, is the one head expected to be recognised.
    for (const char* notDxf : {"0", "0\n", "0\nSECT", "999"})
        EXPECT_EQ(LooksLikeDxf(notDxf), std::string_view(notDxf) == "999") << notDxf;
    const TUnderlaySource source = DecodeUnderlaySource(good, TUnderlayKind::DxfLines, "a.dxf", 0);
    ASSERT_EQ(source.Layers.size(), 2u);
    EXPECT_EQ(source.Layers[0].Name, "A-WALL");
    // Compared exactly, with no tolerance: the decoder keeps the drawing's units, and scaling is
    // left to ToPlan.
    EXPECT_EQ(source.Layers[0].Lines, (std::vector<QLineF>{QLineF(0, 0, 4000, 0)}));
    EXPECT_EQ(source.Layers[1].Lines, (std::vector<QLineF>{QLineF(0, 0, 0, -2000)})) << "y turned downwards";

    TDxfText empty;
    // A file cut in half, the head of a binary DXF, and a drawing without a single line. The
    // length 22 is given because the head ends in a zero byte, at which a plain C string would
    // stop.
    for (const QByteArray& broken : {good.left(good.size() / 2), QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22),
                                     QByteArray::fromStdString(empty.Text())}) {
        try {
            DecodeUnderlaySource(broken, TUnderlayKind::DxfLines, "a.dxf", 0);
            // Does not leave the loop, so the remaining inputs are still tried.
            ADD_FAILURE() << "decoded";
        } catch (const rt::InputError& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
}

class DxfUnderlayFile : public testing::Test {
protected:
    ScratchDir Dir;
    TPlanDocument Plan;

    void SetUp() override
    {
        PutPlan(Plan, RoomPlan());
        TUnderlay u = DxfUnderlay(TwoLines(TDxfText::Cm, 100));
        // Puts the drawing's origin, the wall's left end, at (250, 260) and keeps the scale: 400
        // cm still span 80 plan units.
        u.ToPlan = MovedToPoint(u.ToPlan, QPointF(0, 0), QPointF(250, 260));
        u.Opacity = 70;
        u.HiddenLayers = {"NOTES"};
        Plan.Underlay = u;
    }
};

TEST_F(DxfUnderlayFile, LoadSaveLoadKeepsItWithItsLayers)
{
    SaveProject(Plan, Dir.path("first.skv"));
    TPlanDocument back;
    LoadProject(back, Dir.path("first.skv"));
    // Must stop the test here, as the optional is dereferenced next.
    ASSERT_TRUE(back.Underlay.has_value());
    const TUnderlay& u = *back.Underlay;
    EXPECT_EQ(u.Source->Kind, TUnderlayKind::DxfLines);
    EXPECT_EQ(u.Source->Bytes, Plan.Underlay->Source->Bytes);
    EXPECT_EQ(u.Source->FileName, "этаж.dxf");
    EXPECT_EQ(u.ToPlan, Plan.Underlay->ToPlan);
    EXPECT_EQ(u.HiddenLayers, Plan.Underlay->HiddenLayers);
    EXPECT_EQ(u.Opacity, 70);
    EXPECT_TRUE(u.Locked);
    ASSERT_EQ(u.Source->Layers.size(), 2u);
    EXPECT_EQ(u.Source->Layers[0].Lines, Plan.Underlay->Source->Layers[0].Lines);

    // Identical bytes also cover whatever the checks above don't compare one by one.
    SaveProject(back, Dir.path("second.skv"));
    EXPECT_EQ(ReadAll(Dir.path("second.skv")), ReadAll(Dir.path("first.skv")));
}

TEST_F(DxfUnderlayFile, CutInItsHiddenLayersIsRefused)
{
    SaveProject(Plan, Dir.path("plan.skv"));
    // Relies on the underlay being the last block and the hidden layer names being its last part.
    FileBytes file = ReadAll(Dir.path("plan.skv"));
    file.resize(file.size() - 2); // into the name "NOTES"
    WriteAll(Dir.path("cut.skv"), file);
    TPlanDocument back;
    EXPECT_THROW(LoadProject(back, Dir.path("cut.skv")), rt::RunError);
    EXPECT_FALSE(back.Underlay.has_value());
}

TEST_F(DxfUnderlayFile, ExportsDrawItOnlyWhenAsked)
{
    // The wall line runs from (250, 260) to (330, 260): inside the room sample, clear of its elements.
    for (const bool with : {false, true}) {
        const std::string png = Dir.path(with ? "with.png" : "without.png");
        ExportPlan(Plan, TPlanFormat::Png, png, 1, with);
        QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        // (290, 260) is the middle of the wall line. The run without the underlay shows that
        // nothing else is dark there.
        EXPECT_EQ(DarkNear(image, 290, 260), with);

        const std::string svg = Dir.path(with ? "with.svg" : "without.svg");
        ExportFramedPlan(Plan, TPlanFormat::Svg, svg, 1, false, with);
        QFile file(QString::fromStdString(svg));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The stroke colour serves as the mark of the underlay's lines, so no plan element in this
        // room may use it.
        EXPECT_EQ(file.readAll().contains("stroke=\"#282828\""), with);
    }
}

} // namespace
