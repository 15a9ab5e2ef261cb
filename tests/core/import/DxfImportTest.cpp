// Drawings turned into plan elements, compared corner by corner; the imported room analyses as
// the same room drawn with the palette; files refused leave the plan as it was.
#include "core/analysis/PlanFigures.h"
#include "core/dxf/DxfText.h"

#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "check/PlanCheck.h"
#include "dxf/DxfError.h"
#include "dxf/DxfReader.h"
#include "import/DxfImport.h"
#include "project/PlanBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <climits>
#include <set>

namespace {

// An element as the test compares it: kind, corners, and a wall's thickness.
struct TShape {
    uint8_t Kind = 0;
    std::array<TPlanPoint, 4> Corners;
    int32_t Thickness = 0;
    // Flattens the shape to ten numbers: kind, thickness, then X and Y of each corner, the last
    // corner filling places 8 and 9. Sorting therefore goes by kind first, then by thickness, then
    // by position.
    auto Key() const
    {
        std::array<int32_t, 10> k{Kind, Thickness};
        for (int i = 0; i < 4; ++i)
            k[2 + 2 * i] = Corners[i].X, k[3 + 2 * i] = Corners[i].Y;
        return k;
    }
    // Equality and order both go through Key, so shapes that sort as equivalent also compare
    // equal.
    friend bool operator==(const TShape& a, const TShape& b) { return a.Key() == b.Key(); }
    friend auto operator<=>(const TShape& a, const TShape& b) { return a.Key() <=> b.Key(); }
};

// Used by the test framework in failure messages. Kind is cast to int because a uint8_t would be
// streamed as a character.
void PrintTo(const TShape& s, std::ostream* os)
{
    *os << int(s.Kind) << ":";
    for (const TPlanPoint p : s.Corners)
        *os << " (" << p.X << "," << p.Y << ")";
    if (s.Kind == kindWall)
        *os << " " << s.Thickness << "mm";
}

// Collects the elements of the lists and sorts them, so a comparison does not depend on the order
// in which an import added them. Duplicates stay and would make the comparison fail.
std::vector<TShape> Shapes(const TPlanLists& plan)
{
    std::vector<TShape> shapes;
    ForEachListOrderB(plan, [&](const auto& list) {
        list.ForEach([&](const auto& e) {
            const TElementData r = e.StoredRecord();
            // Thickness is compared for walls alone; for other kinds it is set to 0 here and in
            // Strip, whatever the record holds.
            TShape s{r.Kind, {}, r.Kind == kindWall ? r.Thickness : 0};
            for (int i = 0; i < 4; ++i)
                s.Corners[i] = {e.Corners[i].X, e.Corners[i].Y};
            shapes.push_back(s);
        });
    });
    std::ranges::sort(shapes);
    return shapes;
}

// The room's centre lines run round (0, 0)–(6000, 4000) mm; with the file's origin at plan point
// (100, 300) they lie on (100, 220)–(220, 300).
constexpr TPlanPoint Origin{100, 300};

TDxfImportOptions Options(const TDxfDrawing& d)
{
    // The layer roles are guessed from the drawing's own layers and the origin is fixed, which
    // makes the expected corners computable by hand. Tests that need another role change the
    // result afterwards.
    TDxfImportOptions o;
    o.Roles = GuessRoles(d);
    o.Origin = Origin;
    return o;
}

// The elements the palette places for a strip from a to b, and for the room's walls.
TShape Strip(uint8_t kind, TPlanPoint a, TPlanPoint b, int32_t thickness = 0)
{
    TPlan plan;
    const TElementData& r = plan.Strip(kind, a, b);
    // The thickness comes from the argument and does not move the corners: the 300 mm walls are
    // expected at the same corners as the 200 mm ones.
    TShape s{kind, {}, kind == kindWall ? thickness : 0};
    // The record's accessors count corners from 1, the array from 0.
    for (int i = 0; i < 4; ++i)
        s.Corners[i] = {r.cornerX(i + 1), r.cornerY(i + 1)};
    return s;
}

// Expected lists must pass through here before they are compared, since Shapes returns its result
// in this order.
std::vector<TShape> Sorted(std::vector<TShape> shapes)
{
    std::ranges::sort(shapes);
    return shapes;
}

std::vector<TShape> RoomWalls(int32_t thickness = 200)
{
    // The file's y axis points up and the plan's down, so the wall at file y = 0 lies at plan y
    // 300 and the one at 4000 mm at 300 - 4000 / 50 = 220. The list is unsorted; callers sort it.
    return {Strip(kindWall, {100, 300}, {220, 300}, thickness), Strip(kindWall, {100, 220}, {220, 220}, thickness),
            Strip(kindWall, {100, 220}, {100, 300}, thickness), Strip(kindWall, {220, 220}, {220, 300}, thickness)};
}

// The room with a door 1500–2500 mm up its left wall, as walls and door.
std::vector<TShape> RoomWithDoor()
{
    // A unit is 50 mm, so the door's ends at 1500 and 2500 mm lie 30 and 50 units above y 300, at
    // 270 and 250. The left wall is left in two pieces, either side of the door.
    return Sorted({Strip(kindWall, {100, 300}, {220, 300}, 200), Strip(kindWall, {100, 220}, {220, 220}, 200),
                   Strip(kindWall, {100, 270}, {100, 300}, 200), Strip(kindWall, {100, 220}, {100, 250}, 200),
                   Strip(kindWall, {220, 220}, {220, 300}, 200), Strip(kindDoor, {100, 250}, {100, 270})});
}

// The room's walls drawn in units of `mm` millimetres.
void FourOutlines(TDxfText& d, double mm)
{
    // Coordinates are given in millimetres and divided by the size of the file's unit, so the same
    // room can be written in metres with mm = 1000.
    const auto box = [&](double x0, double y0, double x1, double y1) {
        d.Polyline("A-WALL", {{x0 / mm, y0 / mm}, {x1 / mm, y0 / mm}, {x1 / mm, y1 / mm}, {x0 / mm, y1 / mm}}, true);
    };
    // The first two outlines run the full length and contain the corners; the two upright ones fit
    // between them, from 100 to 3900. Each is 200 mm thick about its centre line, yet the import
    // is expected to give walls that reach the corner points.
    box(-100, -100, 6100, 100);
    box(-100, 3900, 6100, 4100);
    box(-100, 100, 100, 3900);
    box(5900, 100, 6100, 3900);
}

void DoubleLines(TDxfText& d, double mm)
{
    for (const double o : {-100.0, 100.0}) {
        // With o = -100 this is the inner face, (100, 100)–(5900, 3900); with o = 100 the outer
        // one, (-100, -100)–(6100, 4100). The faces lie 200 mm apart, which is the thickness
        // expected.
        const double x0 = -o / mm, y0 = -o / mm, x1 = (6000 + o) / mm, y1 = (4000 + o) / mm;
        d.Line("WALLS", x0, y0, x1, y0).Line("WALLS", x1, y0, x1, y1).Line("WALLS", x1, y1, x0, y1);
        d.Line("WALLS", x0, y1, x0, y0);
    }
}

// Centre lines with the left wall open between 1500 and 2500 mm when `gap`.
void CentreLines(TDxfText& d, bool gap)
{
    // Single lines carry no thickness, and the cases drawn with them expect walls of 200 mm.
    d.Line("СТЕНЫ", 0, 0, 6000, 0).Line("СТЕНЫ", 6000, 0, 6000, 4000).Line("СТЕНЫ", 6000, 4000, 0, 4000);
    if (gap)
        d.Line("СТЕНЫ", 0, 4000, 0, 2500).Line("СТЕНЫ", 0, 1500, 0, 0);
    else
        d.Line("СТЕНЫ", 0, 4000, 0, 0);
}

// A door symbol along its block's x axis: the leaf shut, and its swing.
void DoorBlock(TDxfText& d)
{
    // The entities lie on layer 0, which in DXF takes the layer of the insert, so the layer given
    // to Insert decides what the symbol stands for.
    d.Block("DOOR").Line("0", 0, 0, 1000, 0).Arc("0", 0, 0, 1000, 0, 90).End();
}

struct TDrawingCase {
    const char* Name;
    std::function<void(TDxfText&)> Draw;
    // The unit the file declares. Draw must write its coordinates in the same unit, as in the
    // metre case, which passes 1000 to FourOutlines.
    TDxfText::Units Units;
    std::vector<TShape> Expected;
};

void PrintTo(const TDrawingCase& c, std::ostream* os) { *os << c.Name; }

std::vector<TDrawingCase> Drawings()
{
    const std::vector<TShape> room = Sorted(RoomWalls());
    return {
        {"four_outlines", [](TDxfText& d) { FourOutlines(d, 1); }, TDxfText::Mm, room},
        {"four_outlines_in_m", [](TDxfText& d) { FourOutlines(d, 1000); }, TDxfText::M, room},
        {"double_lines", [](TDxfText& d) { DoubleLines(d, 1); }, TDxfText::Mm, room},
        {"double_lines_in_cm", [](TDxfText& d) { DoubleLines(d, 10); }, TDxfText::Cm, room},
        {"centre_lines", [](TDxfText& d) { CentreLines(d, false); }, TDxfText::Mm, room},
        {"double_lines_300_thick",
         [](TDxfText& d) {
             // Faces 150 mm either side of the centre lines.
             for (const double o : {-150.0, 150.0})
                 d.Polyline("A-WALL", {{-o, -o}, {6000 + o, -o}, {6000 + o, 4000 + o}, {-o, 4000 + o}}, true);
         },
         TDxfText::Mm, Sorted(RoomWalls(300))},
        {"turned_door_insert_in_a_gap",
         [](TDxfText& d) {
             DoorBlock(d);
             CentreLines(d, true);
             // Turned by 90 degrees, the block's x axis points up, so the 1000 mm leaf runs from
             // 1500 to 2500 mm and closes the gap.
             d.Insert("A-DOOR", "DOOR", 0, 1500, 90);
         },
         TDxfText::Mm, RoomWithDoor()},
        {"nested_door_blocks",
         [](TDxfText& d) {
             // The leaf is 500 mm long and is inserted at twice its size, so the 1000 mm door
             // comes out right only if the nested insert's scale is applied.
             d.Block("LEAF").Line("0", 0, 0, 500, 0).End();
             d.Block("DOOR2").Insert("0", "LEAF", 0, 0, 0, 2, 2).Arc("0", 0, 0, 1000, 0, 90).End();
             CentreLines(d, true);
             // Inserted at the upper end and turned by 270 degrees, the leaf runs down from 2500
             // to 1500 mm and must give the same door as the case before.
             d.Insert("A-DOOR", "DOOR2", 0, 2500, 270);
         },
         TDxfText::Mm, RoomWithDoor()},
        {"window_on_a_wall_running_under_it",
         [](TDxfText& d) {
             CentreLines(d, false);
             // The outline straddles the centre line at 4000 mm. Its sides at 2000 and 3500 mm
             // fall at x 140 and 170, where the unbroken wall is expected to be cut in two around
             // the window.
             d.Polyline("A-GLAZ", {{2000, 3900}, {3500, 3900}, {3500, 4100}, {2000, 4100}}, true);
         },
         TDxfText::Mm,
         Sorted({Strip(kindWall, {100, 300}, {220, 300}, 200), Strip(kindWall, {100, 220}, {140, 220}, 200),
                 Strip(kindWall, {170, 220}, {220, 220}, 200), Strip(kindWall, {100, 220}, {100, 300}, 200),
                 Strip(kindWall, {220, 220}, {220, 300}, 200), Strip(kindWindow, {140, 220}, {170, 220})})},
    };
}

class DxfDrawingImport : public testing::TestWithParam<TDrawingCase> {};

TEST_P(DxfDrawingImport, GivesTheElementsExpectedCornerByCorner)
{
    TDxfText dxf(GetParam().Units);
    GetParam().Draw(dxf);
    // The drawing goes through the DXF text and the reader, so units, blocks and layer names are
    // tested along with the conversion.
    const TDxfDrawing drawing = ReadDxf(dxf.Text());
    TPlanDocument document;
    ImportDxf(document, drawing, Options(drawing));
    EXPECT_EQ(Shapes(document), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DxfDrawingImport, testing::ValuesIn(Drawings()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DxfImport, TheRoomWithADoorAnalysesAsTheSameRoomDrawnWithThePalette)
{
    TDxfText dxf;
    DoorBlock(dxf);
    CentreLines(dxf, true);
    dxf.Insert("A-DOOR", "DOOR", 0, 1500, 90);
    const TDxfDrawing drawing = ReadDxf(dxf.Text());
    TPlanDocument imported;
    const TDxfImportSummary made = ImportDxf(imported, drawing, Options(drawing));
    // The bottom, top and right walls, and the left one in two pieces.
    EXPECT_EQ(made.Walls, 5);
    EXPECT_EQ(made.Doors, 1);
    TPlan protectedObject;
    protectedObject.Box(kindProtectedObject, {150, 250});
    // The drawing holds no protected object, so one is added by hand at the place used in the
    // palette's plan below; without it the analyses would have no target to compare.
    AddToList(imported, protectedObject.Records[0]);

    TPlan drawn;
    drawn.Strip(kindWall, {100, 300}, {220, 300});
    drawn.Strip(kindWall, {100, 220}, {220, 220});
    drawn.Strip(kindWall, {100, 270}, {100, 300});
    drawn.Strip(kindWall, {100, 220}, {100, 250});
    drawn.Strip(kindWall, {220, 220}, {220, 300});
    drawn.Strip(kindDoor, {100, 250}, {100, 270});
    drawn.Box(kindProtectedObject, {150, 250});
    TPlanDocument byHand;
    PutPlan(byHand, drawn);

    const TFigures expected = Analyse(byHand);
    // Without a target, two empty results could compare equal and prove nothing.
    ASSERT_FALSE(expected.Targets.empty());
    EXPECT_EQ(Analyse(imported), expected);
    EXPECT_TRUE(CheckPlan(imported).empty());
}

TEST(DxfImport, AddsTheElementsAndLeavesTheStepToTheCaller)
{
    TDxfText dxf;
    CentreLines(dxf, false);
    dxf.Polyline("A-GLAZ", {{2000, 3900}, {3500, 3900}, {3500, 4100}, {2000, 4100}}, true);
    const TDxfDrawing drawing = ReadDxf(dxf.Text());
    TPlanDocument document;
    ImportDxf(document, drawing, Options(drawing));
    ASSERT_FALSE(Shapes(document).empty());
    EXPECT_FALSE(document.CanUndo()) << "the user action around the import records its step";
    // The import has already changed the document; the step recorded now takes in all its
    // elements, walls and window alike, so a single undo empties the plan.
    ASSERT_TRUE(document.RecordStep("импорт"));
    document.Undo();
    EXPECT_TRUE(Shapes(document).empty());
    EXPECT_FALSE(document.CanUndo());
}

TEST(DxfImport, UnderlayOnlyLayersBecomeTheUnderlayUnderTheElementsInTheSameStep)
{
    TDxfText dxf;
    CentreLines(dxf, false);
    dxf.Line("FURN", 1000, 1000, 2000, 1000);
    const QByteArray bytes = QByteArray::fromStdString(dxf.Text());
    const TDxfDrawing drawing = ReadDxf(bytes.toStdString());
    TDxfImportOptions options = Options(drawing);
    // The guess does not make FURN an underlay layer, so at this point there is nothing to show
    // beneath the plan.
    EXPECT_FALSE(DxfUnderlay(drawing, bytes, "plan.dxf", options).has_value()) << "no layer has the role";

    options.Roles["FURN"] = TLayerRole::UnderlayOnly;
    TPlanDocument document;
    // The same options go to both calls: the underlay and the elements must share one origin to
    // lie on top of each other.
    ImportDxf(document, drawing, options, DxfUnderlay(drawing, bytes, "plan.dxf", options));
    document.RecordStep("импорт DXF");
    ASSERT_TRUE(document.Underlay.has_value());
    const TUnderlay& u = *document.Underlay;
    EXPECT_EQ(u.Source->Bytes, bytes);
    // The wall layer has become elements, so it is hidden in the underlay; FURN, which has the
    // role, stays visible.
    EXPECT_EQ(u.HiddenLayers, std::set<std::string>{"СТЕНЫ"});
    // The file's points fall where the import puts the elements' points: 20 units a metre from
    // the same origin, y upwards in the file.
    EXPECT_EQ(u.ToPlan.map(QPointF(0, 0)), QPointF(Origin.X, Origin.Y));
    // The underlay's own y axis points down, so the file's point (6000, 4000) is given with its y
    // negated. It lands at (220, 220), the corner where the imported walls meet.
    EXPECT_EQ(u.ToPlan.map(QPointF(6000, -4000)), QPointF(Origin.X + 120, Origin.Y - 80));
    EXPECT_FALSE(Shapes(document).empty());

    document.Undo();
    // The underlay and the elements belong to one step, so one undo takes both away.
    EXPECT_FALSE(document.Underlay.has_value());
    EXPECT_TRUE(Shapes(document).empty());
    EXPECT_FALSE(document.CanUndo());
}

TEST(DxfImport, PutsOtherObjectsInTheirBoundingBoxesAndLeavesSwingsOut)
{
    TDxfText dxf;
    dxf.Polyline("FURN", {{1000, 1000}, {2000, 1500}, {1500, 2000}}, true);
    dxf.Circle("FURN", 3000, 3000, 500); // a column
    dxf.Arc("A-WALL", 0, 0, 1000, 0, 90);
    const TDxfDrawing drawing = ReadDxf(dxf.Text());
    TDxfImportOptions options = Options(drawing);
    // The role is set by hand, so the result does not rest on what the guess makes of FURN.
    options.Roles["FURN"] = TLayerRole::Objects;
    // Gives the records without touching a document, in the order the test relies on: the
    // triangle, then the circle.
    const std::vector<TElementData> records = ConvertDxf(drawing, options);
    ASSERT_EQ(records.size(), 2u) << "the swing on the wall layer is no wall";
    EXPECT_EQ(records[0].Kind, kindOtherObject);
    // (1000, 1000)–(2000, 2000) mm: x 120…140, y 260…280; the column (2500, 2500)–(3500, 3500).
    EXPECT_EQ((std::array{records[0].X1, records[0].Y1, records[0].X3, records[0].Y3}),
              (std::array{120, 260, 140, 280}));
    EXPECT_EQ((std::array{records[1].X1, records[1].Y1, records[1].X3, records[1].Y3}),
              (std::array{150, 230, 170, 250}));
}

TEST(DxfImport, LaysTheDrawingInsideThePlanByDefault)
{
    TDxfText dxf;
    CentreLines(dxf, false);
    const TDxfDrawing drawing = ReadDxf(dxf.Text());
    TPlanDocument document;
    // The origin is left at its default, unlike in Options, so the import chooses the place
    // itself.
    TDxfImportOptions options;
    options.Roles = GuessRoles(drawing);
    ImportDxf(document, drawing, options);
    // Starting from the largest value makes an import without walls fail the upper limits below
    // instead of passing unnoticed.
    int32_t minX = INT32_MAX, minY = INT32_MAX;
    document.WallList.ForEach([&](const TWall1& w) {
        // Corners are measured, not centre lines, so half a wall's thickness counts towards the
        // distance from the edge.
        for (const auto& c : w.Corners)
            minX = std::min(minX, c.X), minY = std::min(minY, c.Y);
    });
    // Inside the editor's drawing area (beyond 15), and near its corner.
    EXPECT_GT(minX, 15);
    EXPECT_GT(minY, 15);
    EXPECT_LE(minX, 40);
    EXPECT_LE(minY, 40);
}

TEST(DxfImport, ADrawingTooBigForThePlanIsRefusedAndThePlanKept)
{
    TDxfText dxf(TDxfText::M);
    // At 20 units a metre this line would be 20000 units long.
    dxf.Line("A-WALL", 0, 0, 1000, 0); // a kilometre
    const TDxfDrawing drawing = ReadDxf(dxf.Text());
    TPlanDocument document;
    EXPECT_THROW(ImportDxf(document, drawing, Options(drawing)), rt::InputError);
    // The refusal must come before any element is added, since the caller gets an exception and no
    // summary of what to take back.
    EXPECT_TRUE(Shapes(document).empty());
    EXPECT_FALSE(document.CanUndo());
}

} // namespace
