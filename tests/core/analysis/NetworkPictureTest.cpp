/*
 * Draws small networks through RedrawNetwork and DrawContours and reads the outcome back from a
 * ScriptedSurface as pixels, presents and sleeps. The surface is not passed to the drawing calls,
 * so each picture test creates it first and keeps it alive until its last check. The strength to
 * grey mapping is also tested on its own, without a surface.
 */
#include "NetworkBuilder.h"
#include "ScriptedSurface.h"

#include "analysis/NetworkPicture.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

struct GreyCase {
    uint8_t strength;
    int grey;
    friend void PrintTo(const GreyCase& c, std::ostream* os) { *os << "strength " << int(c.strength); }
};

class StrengthGreyTest : public testing::TestWithParam<GreyCase> {};

// 2.55 × strength rounded half to even: 127.5 gives 128 and 229.5 gives 230.
TEST_P(StrengthGreyTest, GreyLevel)
{
    const int g = GetParam().grey;
    EXPECT_EQ(StrengthGrey(GetParam().strength), RGB(g, g, g));
}

// The level is 255 less the rounded product. Strength 70 gives 178.5, which rounds to the even 178
// and so to 77, where rounding halves up would give 76.
INSTANTIATE_TEST_SUITE_P(Levels, StrengthGreyTest,
                         testing::Values(GreyCase{100, 0}, GreyCase{0, 255}, GreyCase{50, 127}, GreyCase{90, 25},
                                         GreyCase{70, 77}, GreyCase{1, 252}));

// At 101 the product is already 257.55, so the level would fall below 0.
TEST(StrengthGrey, AboveHundredIsARangeError) { EXPECT_THROW(StrengthGrey(101), rt::RangeError); }

TEST(NetworkPicture, RedrawShowsElementsByStrengthAndTargetsInRed)
{
    ScriptedSurface surface;
    // The first two elements cross at (50, 50), so the pixel there shows that the later one is
    // drawn on top.
    TAnalys s = NetworkOf({Seg(50, 10, 50, 90, 100), Seg(10, 50, 90, 50, 0), Seg(10, 30, 40, 30, 50)});
    AddTarget(s, Seg(80, 80, 0, 0, 0));

    RedrawNetwork(s, true);

    EXPECT_EQ(surface.Presents, 1);
    EXPECT_EQ(surface.Pixel(50, 20), surface.Rgb(0, 0, 0));       // strength 100
    EXPECT_EQ(surface.Pixel(50, 50), surface.Rgb(255, 255, 255)); // strength 0, drawn over it
    EXPECT_EQ(surface.Pixel(25, 30), surface.Rgb(127, 127, 127)); // strength 50
    EXPECT_EQ(surface.Pixel(50, 90), surface.Rgb(100, 100, 100)); // end dot
    EXPECT_EQ(surface.Pixel(80, 80), surface.Rgb(255, 0, 0));     // target
    EXPECT_EQ(surface.Pixel(5, 5), surface.Rgb(255, 255, 255));   // no grid behind the network
}

TEST(NetworkPicture, NothingIsDrawnWithoutDraw)
{
    ScriptedSurface surface;
    const TAnalys s = NetworkOf({Seg(50, 10, 50, 90, 100)});
    RedrawNetwork(s, false);
    DrawContours(s, false);
    EXPECT_EQ(surface.Presents, 0);
    EXPECT_TRUE(surface.Sleeps.empty());
    // The element would be black here, as in the redraw test, so any other colour shows it was
    // left out.
    EXPECT_NE(surface.Pixel(50, 20), surface.Rgb(0, 0, 0));
}

TEST(NetworkPicture, NetworkBeyondTheSurfaceIsDrawnWhole)
{
    ScriptedSurface surface;
    // The second element grows the surface, which wipes the first unless the pass restarts.
    const TAnalys s = NetworkOf({Seg(20, 10, 20, 90, 100), Seg(30, 10, 300, 10, 100)});
    RedrawNetwork(s, true);
    EXPECT_EQ(surface.Pixel(20, 50), surface.Rgb(0, 0, 0));
    EXPECT_EQ(surface.Pixel(200, 10), surface.Rgb(0, 0, 0));
    // Off both elements, in the part gained by growing, the background must be white as well.
    EXPECT_EQ(surface.Pixel(200, 50), surface.Rgb(255, 255, 255));
}

// NetworkOf takes the strength of 101 as it is, so the error comes up only in the redraw, which
// must let it through to the caller.
TEST(NetworkPicture, StrengthAboveHundredFailsTheRedraw)
{
    ScriptedSurface surface;
    const TAnalys s = NetworkOf({Seg(50, 10, 50, 90, 101)});
    EXPECT_THROW(RedrawNetwork(s, true), rt::RangeError);
}

TEST(NetworkPicture, ContoursGoFromGreenTowardBlueBetweenTwoWaits)
{
    ScriptedSurface surface;
    TAnalys s = NetworkOf({Seg(20, 10, 20, 90), Seg(60, 10, 60, 90)});
    // The contour numbers are set by hand here, with ContourCount equal to the highest of them.
    // Blue is c and green is 255 − c, so contour 1 gives 128 and 127, and contour 2 gives 1 and
    // 254.
    s.Elements[0].Contour = 1;
    s.Elements[1].Contour = 2;
    s.ContourCount = 2;

    DrawContours(s, true);

    EXPECT_EQ(surface.Sleeps, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(surface.Presents, 1);
    EXPECT_EQ(surface.Pixel(20, 50), surface.Rgb(0, 128, 127)); // c = 127 × 1
    EXPECT_EQ(surface.Pixel(60, 50), surface.Rgb(0, 1, 254));   // c = 127 × 2
}
