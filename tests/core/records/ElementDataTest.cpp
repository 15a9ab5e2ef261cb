/*
 * Pins the byte layout of the element record and the placement defaults of the element kinds. One
 * test sets named fields and reads single bytes of toBytes; the next starts from raw bytes and
 * goes through fromBytes and back, so both directions are held to one layout. The last compares
 * PlacementOf with a table and looks up two choice lists.
 */
#include "model/ElementData.h"
#include "model/ElementKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementData, FieldsSitAtTheirOffsetsLittleEndian)
{
    TElementData d;
    d.Kind = kindDoor;
    // Four different bytes make the order visible: the low byte 04 lands at offset 4 and the high
    // byte 01 at offset 7.
    d.X1 = 0x01020304;
    d.Y4 = -2;
    d.Strength = 80;
    d.Colour = RGB(128, 0, 0);
    d.FrameDistance = 500;
    d.HasGlassSensor = true;
    d.LockStrength = 85;
    d.Material = 3;
    d.Cost = 100000000;
    d.DetectorModel = 65535;
    d.HasBattery = true;
    const auto b = d.toBytes();
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[4], 0x04);
    EXPECT_EQ(b[7], 0x01);
    EXPECT_EQ(b[32], 0xFE);
    EXPECT_EQ(b[35], 0xFF);
    EXPECT_EQ(b[37], 80);
    EXPECT_EQ(b[40], 0x80);
    EXPECT_EQ(b[48], 500 & 0xFF);
    EXPECT_EQ(b[49], 500 >> 8);
    EXPECT_EQ(b[52], 1);
    EXPECT_EQ(b[64], 85);
    EXPECT_EQ(b[65], 3);
    EXPECT_EQ(b[72] | (b[73] << 8) | (b[74] << 16) | (b[75] << 24), 100000000);
    // 65535 fills only the two low bytes, so the zero at offset 82 shows that the field is wider
    // than 16 bits.
    EXPECT_EQ(b[80], 0xFF);
    EXPECT_EQ(b[81], 0xFF);
    EXPECT_EQ(b[82], 0);
    EXPECT_EQ(b[88], 1);
}

TEST(ElementData, SurvivesBytesRoundTripByteForByte)
{
    TElementData::Bytes raw{};
    // The multiplier is odd, so values repeat only after 256 bytes and a swapped or shifted byte
    // in the record shows up.
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<uint8_t>(i * 37 + 11);
    // Boolean bytes read back as 1 when not 0, so use canonical values there.
    for (std::size_t at : {52u, 60u, 76u, 88u})
        raw[at] = 1;
    const TElementData d = TElementData::fromBytes(raw);
    EXPECT_EQ(d.toBytes(), raw) << "reserved bytes and foreign fields go back unchanged";
    EXPECT_EQ(d.Kind, raw[0]);
    EXPECT_TRUE(d.HasCodeLock);
}

TEST(ElementKinds, PlacementSizesAndColours)
{
    struct Row {
        uint8_t kind;
        int w, h;
        bool fixed;
        TColor colour;
    };
    const Row rows[] = {{kindWall, 40, 10, false, 0},
                        {kindDoor, 40, 10, true, 0x000080},
                        {kindWindow, 40, 10, true, 0xFF0000},
                        {kindOtherObject, 40, 40, false, 0},
                        {kindProtectedObject, 20, 20, true, 0x0000FF},
                        {kindMotionDetector, 40, 20, false, 0},
                        {kindPerimeterDetector, 40, 20, false, 0},
                        {kindControlUnit, 20, 20, true, 0x00FFFF}};
    for (const Row& r : rows) {
        const TPlacement p = PlacementOf(r.kind);
        EXPECT_EQ(p.Width, r.w) << int(r.kind);
        EXPECT_EQ(p.Height, r.h) << int(r.kind);
        EXPECT_EQ(p.FixedColour, r.fixed) << int(r.kind);
        // Where the colour is not fixed, the 0 in the table is only a filler and is not compared.
        if (r.fixed) {
            EXPECT_EQ(p.Colour, r.colour) << int(r.kind);
        }
    }
    EXPECT_EQ(ChoiceItem(WallMaterialItems, 2), "кирпич");
    // Index -1 gives an empty text, not an error.
    EXPECT_EQ(ChoiceItem(FrameMaterialItems, -1), "");
}

} // namespace
