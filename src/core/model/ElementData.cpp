/*
 * Converts an element record to and from its 92-byte image and reaches its corners by number.
 * Reading keeps the whole image and then picks the fields out of it; writing starts from that kept
 * image and lays the fields over it. Both directions spell out the same offsets by hand, so a
 * change to one must be made in the other.
 */
#include "model/ElementData.h"

#include <cstring>

namespace {

void putI32(TElementData::Bytes& b, std::size_t at, int32_t v)
{
    // Low byte first whatever the machine's own order: 500 is stored as F4 01 00 00.
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t getI32(const uint8_t* b, std::size_t at)
{
    // Gathered unsigned, since a top byte of 128 or more shifted by 24 does not fit a signed int.
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

} // namespace

TElementData::Bytes TElementData::toBytes() const
{
    // Carries over the bytes no field covers, such as 1 to 3 and 89 to 91. The equality operator
    // compares these images, so such bytes count there too.
    Bytes b = Raw;
    b[0] = Kind;
    const int32_t corners[8] = {X1, Y1, X2, Y2, X3, Y3, X4, Y4};
    // Corner n has its X at 8n - 4 and its Y at 8n: corner 3 lies at 20 and 24.
    for (int i = 0; i < 8; ++i)
        putI32(b, 4 + 4 * i, corners[i]);
    b[36] = ObjectType;
    b[37] = Strength;
    putI32(b, 40, Colour);
    b[44] = FrameMaterial;
    putI32(b, 48, FrameDistance);
    b[52] = HasGlassSensor ? 1 : 0;
    putI32(b, 56, GlassSensorModel);
    b[60] = HasCodeLock ? 1 : 0;
    b[61] = CodeAttempts;
    b[62] = CodeSymbols;
    b[63] = CodeLength;
    b[64] = LockStrength;
    b[65] = Material;
    putI32(b, 68, Thickness);
    putI32(b, 72, Cost);
    b[76] = CostExcessive ? 1 : 0;
    putI32(b, 80, DetectorModel);
    putI32(b, 84, FailureProbability);
    b[88] = HasBattery ? 1 : 0;
    return b;
}

TElementData TElementData::fromBytes(const Bytes& bytes) { return fromBytes(bytes.data()); }

// The caller must supply 92 readable bytes. Values are not checked, so Kind may come out beyond
// 1..8.
TElementData TElementData::fromBytes(const uint8_t* b)
{
    TElementData d;
    std::memcpy(d.Raw.data(), b, Size);
    d.Kind = b[0];
    d.X1 = getI32(b, 4);
    d.Y1 = getI32(b, 8);
    d.X2 = getI32(b, 12);
    d.Y2 = getI32(b, 16);
    d.X3 = getI32(b, 20);
    d.Y3 = getI32(b, 24);
    d.X4 = getI32(b, 28);
    d.Y4 = getI32(b, 32);
    d.ObjectType = b[36];
    d.Strength = b[37];
    d.Colour = getI32(b, 40);
    d.FrameMaterial = b[44];
    d.FrameDistance = getI32(b, 48);
    // A boolean byte other than 0 reads as true, as the original run time does.
    d.HasGlassSensor = b[52] != 0;
    d.GlassSensorModel = getI32(b, 56);
    d.HasCodeLock = b[60] != 0;
    d.CodeAttempts = b[61];
    d.CodeSymbols = b[62];
    d.CodeLength = b[63];
    d.LockStrength = b[64];
    d.Material = b[65];
    d.Thickness = getI32(b, 68);
    d.Cost = getI32(b, 72);
    d.CostExcessive = b[76] != 0;
    d.DetectorModel = getI32(b, 80);
    d.FailureProbability = getI32(b, 84);
    d.HasBattery = b[88] != 0;
    return d;
}

int32_t TElementData::cornerX(int i) const
{
    // Any number other than 1 to 3 means corner 4.
    switch (i) {
    case 1: return X1;
    case 2: return X2;
    case 3: return X3;
    default: return X4;
    }
}

int32_t TElementData::cornerY(int i) const
{
    switch (i) {
    case 1: return Y1;
    case 2: return Y2;
    case 3: return Y3;
    default: return Y4;
    }
}

void TElementData::setCorner(int i, int32_t x, int32_t y)
{
    switch (i) {
    case 1: X1 = x; Y1 = y; break;
    case 2: X2 = x; Y2 = y; break;
    case 3: X3 = x; Y3 = y; break;
    default: X4 = x; Y4 = y; break;
    }
}
