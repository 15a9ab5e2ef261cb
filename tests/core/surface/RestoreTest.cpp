// A restore after pixel runs puts back only the pixels they drew over, and must leave the front as
// a copy of the whole back would: compared with the same steps whose runs draw nothing. Pixels
// outside what a restore covers (the extent's first row and column, or beyond a limit) keep the
// colour the runs left there. A surface without a back must restore the same where it can.
#include "surface/PixelRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TColor Red = RGB(200, 30, 60), Blue = RGB(20, 40, 220), Black = RGB(0, 0, 0);

// Draws pixels (surface units at scale 1) in one pixel run; a twin's runs draw nothing.
using TRun = std::function<void(const std::vector<QPoint>&, TColor)>;

struct TRestoreCase {
    const char* Name;
    void (*Steps)(const TRun& run);
    QRect Limit; // null: the final restore covers every valid pixel
    bool WithoutBackToo;
};

void PrintTo(const TRestoreCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Pixels on the still lines and the grid, on the extent's first row and column, one of them twice.
const std::vector<QPoint> Dots{{0, 50}, {5, 0}, {0, 0}, {40, 50}, {41, 50}, {40, 50}, {120, 11}, {299, 199}, {150, 90}};
const std::vector<QPoint> OtherDots{{40, 50}, {0, 60}, {121, 11}, {150, 90}, {200, 120}, {7, 0}};

const TRestoreCase Cases[] = {
    {"OneRun", [](const TRun& run) { run(Dots, Red); }, {}, true},
    {"TwoRunsOverTheSamePixels",
     [](const TRun& run) {
         run(Dots, Red);
         run(OtherDots, Blue);
         run(Dots, Blue);
     },
     {},
     true},
    {"TwoTicks",
     [](const TRun& run) {
         run(Dots, Red);
         DrawSurface.RestoreFromBack();
         run(OtherDots, Blue);
     },
     {},
     true},
    {"WindowMovedBetween",
     [](const TRun& run) {
         DrawSurface.ShowWindow(QRect(0, 0, 160, 100));
         run(Dots, Red);
         DrawSurface.ShowWindow(QRect(30, 20, 200, 150));
         run(OtherDots, Blue);
     },
     {},
     true},
    {"AnotherDrawingBetween",
     [](const TRun& run) {
         run(Dots, Red);
         DrawSurface.DrawLine(20, 150, 250, 150, psSolid, Black);
         run(OtherDots, Blue);
     },
     {},
     false},
    {"RestoreUnderALimit", [](const TRun& run) { run(Dots, Red); }, QRect(30, 30, 100, 100), false},
};

class Restore : public testing::TestWithParam<TRestoreCase> {
protected:
    // The extent's pixels after the still picture, the steps and the final restore.
    QImage After(TBackBitmap back, bool runsDraw, std::map<std::pair<int, int>, TColor>* drawn = nullptr) const
    {
        DrawSurface.InitSurface(back);
        DrawSurface.Extend(300, 200);
        DrawSurface.DrawLine(2, 50, 300, 50, psSolid, Black);
        DrawSurface.FillQuad(100, 80, 180, 80, 180, 120, 100, 120, Blue);
        DrawSurface.SaveToBack();
        const TRun run = [&](const std::vector<QPoint>& points, TColor colour) {
            if (!runsDraw)
                return;
            TPixelRun pixels(DrawSurface);
            for (const QPoint& p : points) {
                pixels.DrawPixel(p.x(), p.y(), colour);
                if (drawn)
                    (*drawn)[{p.x(), p.y()}] = colour;
            }
        };
        GetParam().Steps(run);
        if (!GetParam().Limit.isNull())
            DrawSurface.LimitTo(GetParam().Limit);
        DrawSurface.RestoreFromBack();
        DrawSurface.Unlimit();
        QImage extent(DrawSurface.PixelWidth, DrawSurface.PixelHeight, QImage::Format_RGB32);
        for (int y = 0; y < extent.height(); ++y)
            for (int x = 0; x < extent.width(); ++x)
                extent.setPixel(x, y, DrawSurface.PixelAt(x, y));
        return extent;
    }
};

TEST_P(Restore, LeavesTheFrontAsACopyOfTheBackWould)
{
    const TRestoreCase& c = GetParam();
    std::map<std::pair<int, int>, TColor> drawn;
    const QImage restored = After(TBackBitmap::Kept, true, &drawn);
    QImage expected = After(TBackBitmap::Kept, false);
    // The final restore reaches neither the first row and column nor past its limit.
    const QRect covered = QRect(1, 1, 309, 209).intersected(c.Limit.isNull() ? QRect(0, 0, 310, 210) : c.Limit);
    for (const auto& [at, colour] : drawn) {
        const QPoint p(at.first, at.second);
        if (!covered.contains(p) && DrawSurface.Window.contains(p))
            expected.setPixel(p, toQColor(colour).rgb());
    }
    ASSERT_FALSE(drawn.empty());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(restored.pixel(x, y), expected.pixel(x, y)) << "at " << x << ", " << y;
    }
    if (c.WithoutBackToo) {
        EXPECT_TRUE(After(TBackBitmap::None, true) == restored) << "without a back";
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Restore, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
