#pragma once
// Records as the editor places them with the palette as it starts, and a fixture that puts the
// drawing surface and the grid switch back to their start state.
#include "model/ElementData.h"
#include "model/ElementKinds.h"
#include "model/QuadGeometry.h"
#include "surface/DrawSurface.h"

#include <gtest/gtest.h>

inline TElementData PlacedRecord(uint8_t kind, int32_t x, int32_t y)
{
    const TPlacement p = PlacementOf(kind);
    TElementData r;
    r.Kind = kind;
    r.setCorner(1, x, y);
    r.setCorner(2, x + p.Width, y);
    r.setCorner(3, x + p.Width, y + p.Height);
    r.setCorner(4, x, y + p.Height);
    r.Colour = p.FixedColour ? p.Colour : 0;
    switch (kind) {
    case kindWall: r.Material = 0, r.Thickness = 200, r.Strength = 90; break;
    case kindDoor: r.Strength = 80, r.CodeAttempts = 3, r.CodeSymbols = 10, r.CodeLength = 6, r.LockStrength = 85; break;
    case kindWindow: r.FrameMaterial = 0, r.FrameDistance = 500, r.GlassSensorModel = 1; break;
    case kindOtherObject: r.ObjectType = 0, r.Strength = 70, r.Colour = RGB(0, 128, 0); break;
    case kindProtectedObject: r.Cost = 100; break;
    case kindControlUnit: r.FailureProbability = 1; break;
    default: r.DetectorModel = 1; break;
    }
    return r;
}

// Corners 1..4 of an element as (x, y) pairs.
template <class E>
std::array<TPlanPoint, 4> CornersOf(const E& e)
{
    return {e.Corner(1), e.Corner(2), e.Corner(3), e.Corner(4)};
}

inline std::array<TPlanPoint, 4> Quad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                      int32_t x4, int32_t y4)
{
    return {TPlanPoint{x1, y1}, TPlanPoint{x2, y2}, TPlanPoint{x3, y3}, TPlanPoint{x4, y4}};
}

inline void PrintTo(const TPlanPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }

class PlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DrawSurface.InitSurface();
        // Large enough up front: a growth in the middle of a picture would wipe its first part.
        DrawSurface.Extend(300, 300);
    }

    TSnap snap = TSnap::Grid; // the grid switch the editor would pass

    static TColor PixelAt(int32_t x, int32_t y)
    {
        const QRgb c = DrawSurface.FrontBitmap.pixel(x, y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    }
};

template <class E>
E Placed(uint8_t kind, int32_t x, int32_t y)
{
    E e;
    e.InitFromRecord(PlacedRecord(kind, x, y));
    return e;
}
