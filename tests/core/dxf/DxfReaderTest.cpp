// Reading DXF drawings into plain geometry: layers, units, blocks, chords, and the files refused.
#include "core/dxf/DxfText.h"

#include "dxf/DxfError.h"
#include "dxf/DxfReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing::HasSubstr;

TEST(DxfReader, ListsLayersInFileOrderWithTheirEntities)
{
    TDxfText dxf;
    dxf.Line("A-WALL", 0, 0, 1000, 0).Line("A-DOOR", 0, 0, 10, 0).Line("A-WALL", 0, 0, 0, 1000);
    // The block's lines are on layer 0 and go to the layer of the insert, so no layer 0 is listed.
    // A-DOOR gets its own line and the two from the block, three paths in all.
    dxf.Block("B").Line("0", 0, 0, 1, 0).Line("0", 0, 0, 0, 1).End().Insert("A-DOOR", "B", 0, 0);
    const TDxfDrawing d = ReadDxf(dxf.Text());
    ASSERT_EQ(d.Layers.size(), 2u);
    EXPECT_EQ(d.Layers[0].Name, "A-WALL");
    EXPECT_EQ(d.Layers[0].Entities, 2);
    EXPECT_EQ(d.Layers[1].Name, "A-DOOR");
    EXPECT_EQ(d.Layers[1].Entities, 2) << "a line and one insert";
    EXPECT_EQ(d.Layers[1].Paths.size(), 3u) << "the insert's two lines are the layer's geometry too";
    ASSERT_EQ(d.Layers[1].Inserts.size(), 1u);
    EXPECT_EQ(d.Layers[1].Inserts[0].Paths.size(), 2u);
}

struct TUnitsCase {
    TDxfText::Units Code;
    TDxfUnits Units;
    double Mm;
};

class DxfUnits : public testing::TestWithParam<TUnitsCase> {};

TEST_P(DxfUnits, ComeFromTheHeader)
{
    TDxfText dxf(GetParam().Code);
    dxf.Line("0", 0, 0, 1, 0);
    const TDxfDrawing d = ReadDxf(dxf.Text());
    EXPECT_EQ(d.Units, GetParam().Units);
    // A drawing without units counts as drawn in millimetres, with factor 1, but still reports
    // Unitless, so a caller can tell the two apart.
    EXPECT_DOUBLE_EQ(MillimetresPer(d.Units), GetParam().Mm);
}

INSTANTIATE_TEST_SUITE_P(Header, DxfUnits,
                         testing::Values(TUnitsCase{TDxfText::Unitless, TDxfUnits::Unitless, 1},
                                         TUnitsCase{TDxfText::In, TDxfUnits::Inches, 25.4},
                                         TUnitsCase{TDxfText::Ft, TDxfUnits::Feet, 304.8},
                                         TUnitsCase{TDxfText::Mm, TDxfUnits::Millimetres, 1},
                                         TUnitsCase{TDxfText::Cm, TDxfUnits::Centimetres, 10},
                                         TUnitsCase{TDxfText::M, TDxfUnits::Metres, 1000}));

// Turned points come from floating-point sines and cosines, so a coordinate that should be zero
// may be off by a tiny amount.
void ExpectNear(TDxfPoint p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-6);
    EXPECT_NEAR(p.Y, y, 1e-6);
}

TEST(DxfReader, PlacesNestedBlocksMovedScaledAndTurned)
{
    // LEAF's line end (100, 0) sits at (10, 100) in DOOR; DOOR doubled and turned a quarter
    // about (1000, 2000), with its base (10, 0), puts it at (1000 - 200, 2000 + 0).
    TDxfText dxf;
    dxf.Block("LEAF").Line("0", 0, 0, 100, 0).End();
    dxf.Block("DOOR", 10, 0).Insert("0", "LEAF", 10, 0, 90).Line("A-WALL", 10, 0, 20, 0).End();
    // The insert writes the name in small letters while the block is DOOR: block names match
    // whatever their case.
    dxf.Insert("A-DOOR", "door", 1000, 2000, 90, 2, 2);
    const TDxfDrawing d = ReadDxf(dxf.Text());

    const TDxfLayer* door = d.Layer("A-DOOR");
    ASSERT_TRUE(door);
    ASSERT_EQ(door->Paths.size(), 1u) << "layer 0 in a block takes the insert's layer";
    // LEAF's line starts at (10, 0) in DOOR, which is DOOR's base point, so it lands exactly on
    // the insertion point.
    ExpectNear(door->Paths[0].Points[0], 1000, 2000);
    ExpectNear(door->Paths[0].Points[1], 800, 2000);
    // The index of the insert within this layer. It names the outer insert: LEAF's insert inside
    // DOOR is not listed, though its line is.
    EXPECT_EQ(door->Paths[0].Insert, 0);
    ASSERT_EQ(door->Inserts.size(), 1u);
    EXPECT_EQ(door->Inserts[0].Paths.size(), 2u) << "the unit holds all it draws, whatever the layer";

    const TDxfLayer* wall = d.Layer("A-WALL");
    ASSERT_TRUE(wall);
    ASSERT_EQ(wall->Paths.size(), 1u);
    // The line's end (20, 0) less the base (10, 0) is (10, 0), doubled (20, 0), turned a quarter
    // (0, 20), and moved (1000, 2020).
    ExpectNear(wall->Paths[0].Points[1], 1000, 2020);
    // The insert that draws this line belongs to A-DOOR, so there is no index for it in A-WALL's
    // own list.
    EXPECT_EQ(wall->Paths[0].Insert, -1);
    EXPECT_EQ(wall->Entities, 0) << "drawn only inside a block";
}

TEST(DxfReader, TurnsArcsAndBulgesIntoChordsOnTheirCircles)
{
    TDxfText dxf;
    dxf.Arc("S", 0, 0, 500, 0, 90);
    // A bulge is the tangent of a quarter of the arc's angle: 1 is the tangent of 45 degrees, so
    // the arc spans 180. From (0, 0) to (2000, 0) that gives centre (1000, 0) and radius 1000.
    dxf.Polyline("P", {{0, 0, 1}, {2000, 0}}, false); // a half circle, counter-clockwise, below
    const TDxfDrawing d = ReadDxf(dxf.Text());

    const TDxfPath& arc = d.Layer("S")->Paths.at(0);
    EXPECT_TRUE(arc.Curved);
    ExpectNear(arc.Points.front(), 500, 0);
    ExpectNear(arc.Points.back(), 0, 500);
    // Nine points are eight chords, so over the quarter circle a chord spans 11.25 degrees on
    // average at the most. The half circle below needs 18 points for a similar fineness.
    EXPECT_GE(arc.Points.size(), 9u);
    for (const TDxfPoint p : arc.Points)
        EXPECT_NEAR(std::hypot(p.X, p.Y), 500, 1e-6);

    const TDxfPath& half = d.Layer("P")->Paths.at(0);
    ExpectNear(half.Points.front(), 0, 0);
    ExpectNear(half.Points.back(), 2000, 0);
    ASSERT_GE(half.Points.size(), 18u);
    for (const TDxfPoint p : half.Points) {
        EXPECT_NEAR(std::hypot(p.X - 1000, p.Y), 1000, 1e-6);
        // The two ends lie on y 0 itself, so a rounding error just above it has to be let through.
        EXPECT_LE(p.Y, 1e-9);
    }
}

TEST(DxfReader, ReadsPolylinesOfEitherFormWithAllTheirVertices)
{
    const std::vector<TDxfText::TVertex> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TDxfText dxf;
    // In the old form each vertex is an entity of its own. The line straight after it shows that
    // the reader stops collecting at the right place: it must become a second path, not more
    // vertices.
    dxf.OldPolyline("OLD", square, true).Line("OLD", 0, 0, 1, 1).Polyline("NEW", square, false);
    const TDxfDrawing d = ReadDxf(dxf.Text());
    const std::vector<TDxfPoint> corners{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    ASSERT_EQ(d.Layer("OLD")->Paths.size(), 2u);
    // Nothing is scaled or turned here, so the points can be compared exactly. The first corner is
    // not repeated at the end, even for the closed outline.
    EXPECT_EQ(d.Layer("OLD")->Paths[0].Points, corners);
    EXPECT_TRUE(d.Layer("OLD")->Paths[0].Closed);
    EXPECT_EQ(d.Layer("NEW")->Paths.at(0).Points, corners);
    EXPECT_FALSE(d.Layer("NEW")->Paths[0].Closed);
}

TEST(DxfReader, KeepsClosedOutlinesAndCyrillicLayerNames)
{
    TDxfText dxf;
    // This name is given as CP1251 bytes, the circle's as an ordinary literal. Both are looked up
    // below by ordinary literals, so the reader has to bring them to one encoding.
    dxf.Polyline("\xD1\xD2\xC5\xCD\xDB", {{0, 0}, {100, 0}, {100, 10}, {0, 10}}, true); // СТЕНЫ in CP1251
    dxf.Circle("ОКНА", 0, 0, 10);
    const TDxfDrawing d = ReadDxf(dxf.Text());
    ASSERT_TRUE(d.Layer("СТЕНЫ"));
    EXPECT_TRUE(d.Layer("СТЕНЫ")->Paths.at(0).Closed);
    EXPECT_EQ(d.Layer("СТЕНЫ")->Paths.at(0).Points.size(), 4u);
    ASSERT_TRUE(d.Layer("ОКНА"));
    EXPECT_TRUE(d.Layer("ОКНА")->Paths.at(0).Closed);
}

// One file that must be refused. Bytes is a std::string because some cases hold zero bytes, and
// Says is a part of the message that tells this reason from the others.
struct TRefusal {
    const char* Name;
    std::string Bytes;
    const char* Says;
};

// Failure messages name the case instead of dumping the struct's bytes.
void PrintTo(const TRefusal& r, std::ostream* os) { *os << r.Name; }

std::string Room()
{
    TDxfText dxf;
    dxf.Polyline("A-WALL", {{0, 0}, {5000, 0}, {5000, 200}, {0, 200}}, true);
    return dxf.Text();
}

std::string WithBlocks(const std::function<void(TDxfText&)>& draw)
{
    TDxfText dxf;
    draw(dxf);
    return dxf.Text();
}

std::vector<TRefusal> Refusals()
{
    const std::string room = Room();
    std::string badCode = room;
    // The first line that reads just 10 becomes 1x, which is no number. The line count stays the
    // same, so the pairs of code and value do not shift and the bad code is the only damage.
    badCode.replace(badCode.find("\n10\n"), 4, "\n1x\n");
    std::string manyEntities = "0\nSECTION\n2\nENTITIES\n";
    // The loop includes its upper bound and so writes 1 000 001 points, one more than the limit in
    // the message.
    for (int i = 0; i <= 1'000'000; ++i)
        manyEntities += "0\nPOINT\n";
    manyEntities += "0\nENDSEC\n0\nEOF\n";
    // The lengths 24 and 12 are given because a string made from the bare literal would end at its
    // first zero byte. The case no_end loses just the closing EOF pair: a file whose sections are
    // all complete is still refused as cut off.
    return {
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24), "двоичный"},
        {"dwg", std::string("AC1027\0\0\0\0\x01\x02", 12), "DWG в DXF"},
        {"truncated", room.substr(0, room.size() / 2), "обрезан"},
        {"no_end", room.substr(0, room.rfind("0\nEOF")), "обрезан"},
        {"bad_group_code", badCode, "повреждён"},
        {"missing_block", WithBlocks([](TDxfText& d) { d.Insert("A-DOOR", "NOPE", 0, 0); }), "«NOPE»"},
        {"self_inserting_block",
         WithBlocks([](TDxfText& d) { d.Block("LOOP").Insert("0", "LOOP", 1, 0).End().Insert("0", "LOOP", 0, 0); }),
         "«LOOP» вставляет сам себя"},
        {"blocks_inserting_each_other", WithBlocks([](TDxfText& d) {
             // Neither block inserts itself directly, so the loop shows only when the whole chain
             // of open blocks is followed. A also names B before B is defined, and that must not
             // be reported as a missing block.
             d.Block("A").Insert("0", "B", 1, 0).End().Block("B").Insert("0", "A", 1, 0).End().Insert("0", "A", 0, 0);
         }),
         "вставляет сам себя"},
        {"too_many_entities", manyEntities, "1 000 000"},
        {"too_many_through_blocks", WithBlocks([](TDxfText& d) {
             // ROW has 1001 lines and FIELD inserts it 1000 times, which draws 1 001 000 lines
             // from a file of about two thousand entities. The limit therefore has to count what
             // blocks draw, not only what the file lists.
             d.Block("ROW");
             for (int i = 0; i <= 1000; ++i)
                 d.Line("0", i, 0, i, 1);
             d.End().Block("FIELD");
             for (int i = 0; i < 1000; ++i)
                 d.Insert("0", "ROW", 0, i);
             d.End().Insert("0", "FIELD", 0, 0);
         }),
         "1 000 000"},
    };
}

class DxfRefused : public testing::TestWithParam<TRefusal> {};

TEST_P(DxfRefused, WithAMessageSayingWhy)
{
    // Only TDxfError is caught: an exception of another type leaves the test body and fails the
    // case, as does a file that is read to its end.
    try {
        ReadDxf(GetParam().Bytes);
        FAIL() << "read";
    } catch (const TDxfError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().Says));
    }
}

// The names become parts of test names, where GoogleTest takes only letters, digits and
// underscores, hence the underscores in the cases.
INSTANTIATE_TEST_SUITE_P(Files, DxfRefused, testing::ValuesIn(Refusals()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
