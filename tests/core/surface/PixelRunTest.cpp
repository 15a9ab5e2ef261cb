// A run of pixels paints exactly what DrawPixel paints, pixel by pixel, wherever the surface's
// window, limit, scale or recording would let a pixel through or stop it.
#include "surface/PixelRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TPixelCase {
    const char* Name;
    uint8_t Scale;
    QRect Window; // null: the whole extent
    QRect Limit;  // null: none
    bool Recording;
    bool Paints; // some pixel reaches the front
};

void PrintTo(const TPixelCase& c, std::ostream* os) { *os << c.Name; }

// What a recording pass is told.
struct TTouches : TDrawRecorder {
    std::vector<std::pair<QRect, std::size_t>> Seen;
    void Touch(const QRect& pixels, std::size_t digest) override { Seen.emplace_back(pixels, digest); }
    void TouchAll() override { Seen.emplace_back(QRect(), 0); }
};

struct TOutcome {
    QImage Front;
    uint64_t Revisions;
    std::vector<std::pair<QRect, std::size_t>> Touches;
};

class PixelRun : public testing::TestWithParam<TPixelCase> {
protected:
    // Pixels in two colours over the extent and past each of its sides.
    TOutcome Draw(const std::function<void(int32_t, int32_t, TColor)>& pixel) const
    {
        const TPixelCase& c = GetParam();
        DrawSurface.InitSurface();
        DrawSurface.SetScale(c.Scale);
        DrawSurface.Extend(300, 200);
        if (!c.Window.isNull())
            DrawSurface.ShowWindow(c.Window);
        if (!c.Limit.isNull())
            DrawSurface.LimitTo(c.Limit);
        const auto pass = [&] {
            // Every third pixel, shifted a pixel at each row: every column and row is reached.
            for (int32_t y = -9; y < 260 * c.Scale; ++y)
                for (int32_t x = -9 + (y + 9) % 3; x < 380 * c.Scale; x += 3)
                    pixel(x, y, (x + y) % 2 == 0 ? 0 : RGB(200, 30, 60));
        };
        TOutcome out;
        const uint64_t before = DrawSurface.Revision;
        if (c.Recording) {
            TTouches touches;
            DrawSurface.Record(touches, pass);
            out.Touches = std::move(touches.Seen);
        } else {
            pass();
        }
        out.Revisions = DrawSurface.Revision - before;
        out.Front = DrawSurface.FrontBitmap.copy();
        DrawSurface.Unlimit();
        return out;
    }
};

TEST_P(PixelRun, PaintsWhatDrawPixelPaints)
{
    const TOutcome single = Draw([](int32_t x, int32_t y, TColor c) { DrawSurface.DrawPixel(x, y, c); });
    const TOutcome run = Draw([](int32_t x, int32_t y, TColor c) {
        TPixelRun pixels(DrawSurface);
        pixels.DrawPixel(x, y, c);
    });
    std::optional<TPixelRun> shared;
    const TOutcome one = Draw([&](int32_t x, int32_t y, TColor c) {
        if (!shared)
            shared.emplace(DrawSurface);
        shared->DrawPixel(x, y, c);
    });
    for (const TOutcome* o : {&run, &one}) {
        EXPECT_TRUE(o->Front == single.Front);
        EXPECT_EQ(o->Revisions, single.Revisions);
        EXPECT_EQ(o->Touches, single.Touches);
    }
    EXPECT_EQ(single.Revisions > 0, GetParam().Paints);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, PixelRun,
    testing::Values(TPixelCase{"WholeExtent", 1, {}, {}, false, true}, TPixelCase{"Scale3", 3, {}, {}, false, true},
                    TPixelCase{"Window", 1, QRect(40, 30, 150, 90), {}, false, true},
                    TPixelCase{"WindowAtScale2", 2, QRect(40, 30, 150, 90), {}, false, true},
                    TPixelCase{"WindowAndLimit", 1, QRect(40, 30, 150, 90), QRect(100, 10, 60, 100), false, true},
                    TPixelCase{"LimitOutsideTheWindow", 1, QRect(40, 30, 150, 90), QRect(250, 150, 20, 20), false,
                               false},
                    TPixelCase{"Recording", 2, QRect(40, 30, 150, 90), {}, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
