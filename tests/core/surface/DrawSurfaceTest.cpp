/*
 * Checks the shared drawing surface by drawing a few shapes and reading single pixels, sizes and
 * extents back. The surface is one global object, so each test starts from a freshly initialised
 * one and works at 1:1 unless it sets a scale. A line past the extent enlarges the surface and
 * wipes what was drawn, which is why later tests cover running a redraw twice and settling the
 * size beforehand. Points expected to be white at 1:1 are picked off the grid lines at 1, 11, 21
 * and so on.
 */
#include "platform/Errors.h"
#include "surface/DrawSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QRgb rgbOf(TColor c) { return toQColor(c).rgb(); }
const QRgb White = qRgb(255, 255, 255);
const QRgb Grid = rgbOf(GridColour);

class Surface : public testing::Test {
protected:
    // Tests leave scales of 2 or 4 and enlarged extents behind; those after them count on
    // InitSurface to bring back 1:1 and 110 pixels.
    void SetUp() override { DrawSurface.InitSurface(); }
    // A RecordingView is a local of its test and already destroyed here, so the pointer must go
    // before anything presents again.
    void TearDown() override { DrawSurface.View = nullptr; }
    QRgb front(int x, int y) const { return DrawSurface.FrontBitmap.pixel(x, y); }
};

TEST_F(Surface, StartsAt110PixelsWithGridSavedToBack)
{
    EXPECT_EQ(DrawSurface.PixelWidth, 110);
    EXPECT_EQ(DrawSurface.PixelHeight, 110);
    EXPECT_EQ(DrawSurface.PlanWidth, 110);
    EXPECT_EQ(DrawSurface.FrontBitmap.size(), QSize(110, 110));
    EXPECT_EQ(DrawSurface.BackBitmap.pixel(1, 5), Grid);
    EXPECT_EQ(front(11, 5), Grid);
    EXPECT_EQ(front(5, 5), White);
}

TEST_F(Surface, ScaleConvertsTruncatingTowardZero)
{
    DrawSurface.SetScale(4);
    EXPECT_EQ(DrawSurface.ToPixels(7), 1);
    // Flooring -7 / 4 would give -2; truncation gives -1, as far from zero as the result for 7.
    EXPECT_EQ(DrawSurface.ToPixels(-7), -1);
    EXPECT_EQ(DrawSurface.ToPlan(25), 100);
    // 1073741823 * 4 does not fit in 32 bits and has to be reported, not wrapped.
    EXPECT_THROW(DrawSurface.ToPlan(0x7FFFFFFF / 2), rt::IntOverflowError);
}

TEST_F(Surface, SetScaleRestartsSizeAndPlanExtent)
{
    DrawSurface.DrawLine(0, 0, 300, 300, psSolid, 0);
    // Without this growth the 110 expected after SetScale would prove nothing.
    ASSERT_GT(DrawSurface.PixelWidth, 110);
    DrawSurface.SetScale(2);
    EXPECT_EQ(DrawSurface.PixelWidth, 110);
    // The pixel size is fixed and the plan extent follows from it: 110 * 2 = 220.
    EXPECT_EQ(DrawSurface.PlanWidth, 220);
    EXPECT_EQ(DrawSurface.PlanHeight, 220);
}

TEST_F(Surface, GridAtQuarterScaleFallsOnUnevenPixels)
{
    DrawSurface.SetScale(4);
    // Vertical lines at plan 1, 11, 21, 31 are pixels 0, 2, 5, 7; row 3 carries no horizontal line.
    const std::vector<std::pair<int, QRgb>> row3 = {{0, Grid}, {1, White}, {3, White}, {4, White}, {5, Grid}};
    for (const auto& [x, colour] : row3)
        EXPECT_EQ(front(x, 3), colour) << "x=" << x;
}

TEST_F(Surface, GrowsOnlyPastItsSizeAndClearsToBackground)
{
    DrawSurface.DrawPixel(200, 200, 0);
    EXPECT_EQ(DrawSurface.PixelWidth, 110) << "pixels never grow the surface";

    DrawSurface.DrawLine(50, 50, 110, 50, psSolid, 0);
    EXPECT_EQ(DrawSurface.PixelWidth, 110) << "a point at the width itself does not grow it";
    EXPECT_EQ(front(60, 50), qRgb(0, 0, 0));

    DrawSurface.DrawLine(50, 60, 111, 60, psSolid, 0);
    // Growth goes 10 pixels past the point that caused it: 111 + 10 = 121.
    EXPECT_EQ(DrawSurface.PixelWidth, 121);
    EXPECT_EQ(DrawSurface.FrontBitmap.width(), 121);
    EXPECT_EQ(front(60, 50), White) << "growth clears what was drawn before it";
}

TEST_F(Surface, NegativeCoordinateMovesValidRectNotSize)
{
    DrawSurface.DrawLine(-8, 20, 30, 20, psSolid, 0);
    EXPECT_EQ(DrawSurface.MinX, -8);
    EXPECT_EQ(DrawSurface.ValidRect.Left, -8);
    EXPECT_EQ(DrawSurface.PixelWidth, 110);
}

TEST_F(Surface, DotsKeepTheirPixelRadius)
{
    DrawSurface.SetScale(4);
    DrawSurface.DrawDot(200, 200, RGB(255, 0, 0));     // radius 5 div 4 = 1 pixel around (50, 50)
    DrawSurface.DrawSmallDot(300, 200, RGB(0, 0, 255)); // 3 pixels around (75, 50)
    // Plan x 200 / 4 is pixel 50, so 52 is one pixel outside radius 1. Around 75, pixel 73 is
    // within radius 3 and 79 is one pixel outside.
    EXPECT_EQ(front(50, 50), rgbOf(RGB(255, 0, 0)));
    EXPECT_NE(front(52, 50), rgbOf(RGB(255, 0, 0)));
    EXPECT_EQ(front(73, 50), rgbOf(RGB(0, 0, 255)));
    EXPECT_NE(front(79, 50), rgbOf(RGB(0, 0, 255)));
}

TEST_F(Surface, WarningTriangleHasApexBarAndDot)
{
    DrawSurface.ClearFront();
    DrawSurface.DrawWarningTriangle(50, 50);
    const QRgb red = rgbOf(RGB(255, 0, 0));
    EXPECT_EQ(front(50, 40), red);  // apex
    EXPECT_EQ(front(45, 60), red);  // base
    EXPECT_EQ(front(50, 46), red);  // bar
    EXPECT_EQ(front(50, 55), White); // gap between bar and dot
    EXPECT_EQ(front(50, 57), red);  // dot
}

TEST_F(Surface, GripMarkIsAGreenSquare)
{
    DrawSurface.ClearFront();
    DrawSurface.DrawGripMark(50, 50);
    EXPECT_EQ(front(52, 48), rgbOf(RGB(0, 128, 0)));
    EXPECT_EQ(front(48, 52), rgbOf(RGB(0, 128, 0)));
    EXPECT_EQ(front(58, 50), White);
}

TEST_F(Surface, DottedLineGapsAreWhite)
{
    DrawSurface.DrawLine(20, 35, 60, 35, psDot, 0); // row 35 carries no grid line
    // Counting leaves the phase of the dot pattern open: of the 36 pixels between the line's ends,
    // more than 10 must be black and more than 10 white.
    int black = 0, white = 0;
    for (int x = 22; x < 58; ++x) {
        black += front(x, 35) == qRgb(0, 0, 0);
        white += front(x, 35) == White;
    }
    EXPECT_GT(black, 10);
    EXPECT_GT(white, 10);
}

TEST_F(Surface, RestoreFromBackBringsBackTheSavedImage)
{
    DrawSurface.FillQuad(20, 20, 40, 20, 40, 40, 20, 40, RGB(0, 128, 0));
    DrawSurface.SaveToBack();
    // Must touch the front alone: if it cleared the back too, the restore below would bring back
    // white.
    DrawSurface.ClearFront();
    EXPECT_EQ(front(30, 30), White);
    DrawSurface.RestoreFromBack();
    EXPECT_EQ(front(30, 30), rgbOf(RGB(0, 128, 0)));
}

// Stands in for the window: keeps the last size it was told and counts the images handed to it.
struct RecordingView : SurfaceView {
    QSize paintSize;
    int presented = 0;
    void SetPaintSize(int w, int h) override { paintSize = QSize(w, h); }
    void PresentImage(const QImage&, QPoint, const QRect&) override { ++presented; }
};

TEST_F(Surface, PresentReachesOnlyARegisteredView)
{
    DrawSurface.Present(); // no view: nothing happens
    RecordingView view;
    DrawSurface.View = &view;
    DrawSurface.Present();
    EXPECT_EQ(view.presented, 1);
    DrawSurface.DrawLine(0, 0, 200, 150, psSolid, 0);
    // The growth itself tells the view the new size, 200 + 10 by 150 + 10, without a Present.
    EXPECT_EQ(view.paintSize, QSize(210, 160));
}

TEST_F(Surface, RedrawThatGrowsTheSurfaceIsRestartedOnce)
{
    int passes = 0;
    // The quad comes before the line that grows the surface, so a single pass would end with the
    // quad wiped.
    auto pass = [&] {
        ++passes;
        DrawSurface.RestoreFromBack();
        DrawSurface.FillQuad(20, 20, 40, 20, 40, 40, 20, 40, 0);
        DrawSurface.DrawLine(300, 50, 310, 50, psSolid, 0); // grows the surface, clearing both bitmaps
    };
    DrawSurface.RedrawWithRestart(pass);
    // The first pass grows the width to 310 + 10 = 320; the second fits and so ends the redraw.
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(front(30, 30), qRgb(0, 0, 0)) << "what was drawn before the growth is there again";

    DrawSurface.RedrawWithRestart(pass);
    EXPECT_EQ(passes, 3) << "no growth, no restart";
}

// A pass that grows the surface at many of its drawings: GrowFor reaches the same extent and
// leaves the pen as the pass does, paints nothing, and the pass drawn then gives the picture of
// the restarting redraw, at every scale.
TEST_F(Surface, GrowForSettlesWhatAGrowingPassReaches)
{
    const auto pass = [] {
        DrawSurface.RestoreFromBack();
        for (int i = 1; i <= 30; ++i) {
            DrawSurface.DrawLine(i * 29, i * 17, i * 31, i * 23, psDot, 0);
            DrawSurface.DrawGripMark(i * 37, i * 19); // leaves the pen at 4
        }
    };
    // Each round takes the restarting redraw as the reference, then starts again from a new
    // surface and compares GrowFor with it.
    for (const uint8_t scale : {1, 2, 4}) {
        DrawSurface.InitSurface();
        DrawSurface.SetScale(scale);
        DrawSurface.RedrawWithRestart(pass);
        // A copy is needed because the InitSurface below starts the same global bitmap over.
        const QImage restarted = DrawSurface.FrontBitmap.copy();
        const TValidRect reached = DrawSurface.ValidRect;

        DrawSurface.InitSurface();
        DrawSurface.SetScale(scale);
        // A pen other than the pass's final 4, so that finding 4 afterwards shows GrowFor carried
        // the pen changes through.
        DrawSurface.SetCanvasPen(1);
        const QImage before = DrawSurface.FrontBitmap.copy();
        DrawSurface.GrowFor(pass);
        EXPECT_EQ(DrawSurface.ValidRect.Right, reached.Right) << "scale " << int(scale);
        EXPECT_EQ(DrawSurface.ValidRect.Bottom, reached.Bottom) << "scale " << int(scale);
        EXPECT_EQ(DrawSurface.PlanWidth, reached.Right * scale);
        EXPECT_EQ(DrawSurface.CanvasPen(), 4);
        EXPECT_EQ(DrawSurface.FrontBitmap.size(), restarted.size());
        // The back never receives the pass's drawings, so equality means none of them reached the
        // front either.
        EXPECT_TRUE(DrawSurface.FrontBitmap == DrawSurface.BackBitmap) << "only the background";
        EXPECT_NE(DrawSurface.FrontBitmap.size(), before.size());
        DrawSurface.RedrawWithRestart(pass);
        EXPECT_TRUE(DrawSurface.FrontBitmap == restarted) << "scale " << int(scale);
    }
}

TEST_F(Surface, FreedSurfaceIgnoresDrawing)
{
    DrawSurface.FreeSurface();
    EXPECT_FALSE(DrawSurface.Alive());
    // On a live surface this line would force growth; here it must not allocate bitmaps again.
    DrawSurface.DrawLine(0, 0, 500, 500, psSolid, 0);
    DrawSurface.RestoreFromBack();
    DrawSurface.Present();
    EXPECT_TRUE(DrawSurface.FrontBitmap.isNull());
}

} // namespace
