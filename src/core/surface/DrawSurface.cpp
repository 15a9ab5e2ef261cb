/*
 * Keeps a front and a back bitmap in step with an extent that grows as things are drawn. A growth
 * found by Extend goes through afterGrowth, which resizes the bitmaps, tells the view and draws
 * the background again, so what was drawn before is gone and RedrawWithRestart repeats the pass.
 * Changes to the pixels raise Revision; comparing it with sameAsBack_ tells RestoreFromBack
 * whether putting back single pixels is enough. GrowFor and Record set recorder_ for the length of
 * a pass, so that the primitives paint nothing meanwhile.
 */
#include "surface/DrawSurface.h"

#include "platform/Checked.h"
#include "surface/SurfaceBitmap.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

TDrawSurface DrawSurface;

void TDrawSurface::InitSurface(TBackBitmap back)
{
    ++Revision;
    keepsBack_ = back == TBackBitmap::Kept;
    Scale = 1;
    Window = QRect(0, 0, 5, 5);
    FollowsExtent = true;
    BackPass = {};
    UnderGrid = {};
    limit_ = QRect();
    FrontBitmap = QImage(5, 5, QImage::Format_RGB32);
    FrontBitmap.fill(Qt::white);
    BackBitmap = QImage();
    if (keepsBack_) {
        BackBitmap = QImage(5, 5, QImage::Format_RGB32);
        BackBitmap.fill(Qt::white);
    }
    MinX = MinY = 1;
    PixelWidth = PixelHeight = 5;
    penWidth_ = 1;
    ShowsGrid = true;
    Extend(100, 100);
}

// Shrinking the extent to 5 first makes Extend find a growth, which resizes the bitmaps and draws
// the grid at the new scale. The 100 are pixels: at scale 4 the extent becomes 110 pixels, or 440
// plan units. The scale must not be 0, since ToPixels divides by it.
void TDrawSurface::SetScale(uint8_t s)
{
    Scale = s;
    MinX = MinY = 1;
    PixelWidth = PixelHeight = 5;
    Extend(100, 100);
}

void TDrawSurface::FreeSurface()
{
    ++Revision;
    FrontBitmap = QImage();
    BackBitmap = QImage();
}

int32_t TDrawSurface::ToPlan(int32_t v) const
{
    return rt::mul(v, Scale);
}

void TDrawSurface::Extend(int32_t px, int32_t py)
{
    // Recording must leave the extent alone. GrowFor sets recorder_ too but needs the growth,
    // hence the second test.
    if (recorder_ && !growingOnly_)
        return;
    bool changed = false;
    if (px < MinX) {
        MinX = px;
        changed = true;
    }
    if (py < MinY) {
        MinY = py;
        changed = true;
    }
    // The 10 spare pixels keep a drawing that creeps outward from growing the surface at each
    // step: at width 110, pixel 110 changes nothing and 111 gives 121. At MaxPixels no further
    // growth is counted, so points beyond it cause no restarts.
    if (px > PixelWidth && PixelWidth < MaxPixels) {
        PixelWidth = std::min(rt::add(px, 10), MaxPixels);
        changed = true;
    }
    if (py > PixelHeight && PixelHeight < MaxPixels) {
        PixelHeight = std::min(rt::add(py, 10), MaxPixels);
        changed = true;
    }
    if (!changed)
        return;
    ++GrowthCount;
    PlanHeight = rt::mul(PixelHeight, Scale);
    PlanWidth = rt::mul(PixelWidth, Scale);
    if (growingOnly_) {
        grewMeanwhile_ = true;
        if (FollowsExtent) // what the rest of the pass would see of the window
            Window = QRect(0, 0, PixelWidth, PixelHeight);
        if (Alive())
            penWidth_ = 1; // as the background drawn here would leave it
        return;
    }
    afterGrowth();
}

void TDrawSurface::afterGrowth()
{
    // Growth clears the whole window, so a limited redraw in progress becomes a full one.
    limit_ = QRect();
    if (FollowsExtent)
        Window = QRect(0, 0, PixelWidth, PixelHeight);
    // Right and Bottom are exclusive: an extent 110 wide with MinX 1 has the valid columns 1 to
    // 109. This and Window must be set before resizeBitmaps, which takes the size from one and the
    // part to whiten from both.
    ValidRect = {MinX, MinY, PixelWidth, PixelHeight};
    resizeBitmaps();
    if (View)
        View->SetPaintSize(PixelWidth, PixelHeight);
    DrawBackground(GridColour);
}

// The background drawn next clears the valid pixels of both bitmaps, so only the rest is made
// white here: on the largest floors each fill of a whole bitmap costs a noticeable part of a load.
void TDrawSurface::resizeBitmaps()
{
    if (!Alive())
        return;
    ++Revision;
    if (FrontBitmap.size() != Window.size()) {
        FrontBitmap = NewSurfaceBitmap(Window.size());
        // Without a kept back the image stays null, and the copies and fills skip null images.
        BackBitmap = keepsBack_ ? NewSurfaceBitmap(Window.size()) : QImage();
    }
    const QRegion rest = QRegion(FrontBitmap.rect()).subtracted(QRegion(validPixels()));
    for (QImage* image : {&FrontBitmap, &BackBitmap}) {
        if (image->isNull())
            continue;
        QPainter p(image);
        for (const QRect& part : rest)
            p.fillRect(part, Qt::white);
    }
}

QRect TDrawSurface::drawable() const
{
    // The result is in surface pixels. A null limit_ means no limit, not an empty area.
    const QRect shown = QRect(0, 0, PixelWidth, PixelHeight).intersected(Window);
    return limit_.isNull() ? shown : shown.intersected(limit_);
}

QRgb TDrawSurface::PixelAt(int x, int y) const
{
    const QPoint at = QPoint(x, y) - Window.topLeft();
    return Alive() && FrontBitmap.valid(at) ? FrontBitmap.pixel(at) : qRgb(255, 255, 255);
}

QRect TDrawSurface::validPixels() const
{
    // The result is in bitmap pixels, counted from the window's corner, unlike that of drawable.
    return QRect(QPoint(ValidRect.Left, ValidRect.Top), QPoint(ValidRect.Right - 1, ValidRect.Bottom - 1))
        .intersected(drawable())
        .translated(-Window.topLeft());
}

void TDrawSurface::copyValid(const QImage& from, QImage& to)
{
    if (from.isNull() || to.isNull())
        return;
    const QRect rect = validPixels();
    ++Revision;
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(rect, from, rect);
}

void TDrawSurface::fillValid(QImage& image)
{
    if (image.isNull())
        return;
    const QRect rect = validPixels();
    ++Revision;
    QPainter p(&image);
    p.fillRect(rect, Qt::white);
}

void TDrawSurface::RestoreFromBack()
{
    // Pixel runs raise Revision but bring sameAsBack_ along when they end. Other drawing leaves it
    // behind, and then the whole valid part is copied.
    if (limit_.isNull() && sameAsBack_ == Revision)
        putBackDrawnOver();
    else
        copyValid(BackBitmap, FrontBitmap);
    frontMadeBack();
}
void TDrawSurface::SaveToBack()
{
    copyValid(FrontBitmap, BackBitmap);
    // This has to follow the copy, which raises Revision itself; noted earlier, sameAsBack_ would
    // already be out of date.
    frontMadeBack();
}

// A copy limited to part of the window leaves the rest as it was: only a whole one starts afresh.
void TDrawSurface::frontMadeBack()
{
    if (!limit_.isNull() || !Alive())
        return;
    drawnOver_.clear();
    sameAsBack_ = Revision;
}

// The wave points of a tick cover a few thousand pixels; a copy of the back covers every pixel.
void TDrawSurface::putBackDrawnOver()
{
    ++Revision;
    const QRect valid = validPixels();
    // Newest first, because a pixel drawn over twice was noted twice: grey, then red, then blue
    // leaves the notes grey and red, and going backwards writes grey, the back's colour, last.
    for (auto drawn = drawnOver_.rbegin(); drawn != drawnOver_.rend(); ++drawn) {
        const QPoint at = drawn->At - Window.topLeft();
        if (valid.contains(at))
            reinterpret_cast<QRgb*>(FrontBitmap.scanLine(at.y()))[at.x()] = drawn->Was;
    }
}
void TDrawSurface::ClearFront()
{
    fillValid(FrontBitmap);
}
void TDrawSurface::ClearBack()
{
    fillValid(BackBitmap);
}

void TDrawSurface::Present()
{
    if (View && Alive())
        View->PresentImage(FrontBitmap, Window.topLeft(), validPixels().translated(Window.topLeft()));
}

void TDrawSurface::DrawBackground(TColor colour)
{
    // The destructor saves the result to the back on each way out, also when UnderGrid throws.
    struct SaveOnExit {
        TDrawSurface& s;
        ~SaveOnExit() { s.SaveToBack(); }
    } saveOnExit{*this};
    ClearFront();
    if (UnderGrid)
        UnderGrid();
    // The far ends fall on PixelWidth and PixelHeight themselves, which Extend does not count as
    // beyond: 110 pixels at scale 4 give 440, and 440 / 4 is 110. Ends any larger would grow the
    // extent from within the background that a growth draws.
    if (ShowsGrid)
        DrawGrid(1, 1, rt::mul(PixelWidth, Scale), rt::mul(PixelHeight, Scale), colour);
}

void TDrawSurface::DrawGrid(int32_t x0, int32_t y0, int32_t x1, int32_t y1, TColor colour)
{
    // Every tenth unit from 1 on, solid and dotted by turns: the lines within the area are those
    // the whole grid has there.
    const auto first = [](int32_t from) { return from <= 1 ? 0 : (from - 1 + 9) / 10; };
    // Line k lies at 1 + 10k, and first gives the k of the first line at or after a coordinate: 25
    // gives (25 - 1 + 9) / 10 = 3, the line at 31, dotted because 3 is odd.
    int32_t k = first(y0);
    int style = k % 2 == 0 ? psSolid : psDot;
    int32_t y = rt::add(1, rt::mul(k, 10));
    do {
        DrawLine(x0, y, x1, y, style, colour);
        style = style == psSolid ? psDot : psSolid;
        y = rt::add(y, 10);
    } while (y < y1);
    k = first(x0);
    style = k % 2 == 0 ? psSolid : psDot;
    int32_t x = rt::add(1, rt::mul(k, 10));
    do {
        DrawLine(x, y0, x, y1, style, colour);
        style = style == psSolid ? psDot : psSolid;
        x = rt::add(x, 10);
    } while (x < x1);
}

// The pass may run twice, so it must be repeatable. A growth during the second run starts no
// third.
void TDrawSurface::RedrawWithRestart(const std::function<void()>& pass)
{
    const uint32_t before = GrowthCount;
    pass();
    if (GrowthCount != before)
        pass();
}

void TDrawSurface::GrowFor(const std::function<void()>& pass)
{
    class TNothing : public TDrawRecorder {
        void Touch(const QRect&, std::size_t) override {}
        void TouchAll() override {}
    } nothing;
    struct Restore {
        TDrawSurface& s;
        ~Restore()
        {
            s.recorder_ = nullptr;
            s.growingOnly_ = false;
        }
    } restore{*this};
    recorder_ = &nothing;
    growingOnly_ = true;
    grewMeanwhile_ = false;
    pass();
    // Reset here and not only by Restore: afterGrowth draws the background, which would otherwise
    // go to the recorder. Restore covers a pass that throws.
    recorder_ = nullptr;
    growingOnly_ = false;
    if (grewMeanwhile_) {
        // The grid's lines set the pen to 1, so the width the pass left is put back afterwards.
        const int pen = penWidth_;
        afterGrowth();
        penWidth_ = pen;
    }
}

void TDrawSurface::Record(TDrawRecorder& recorder, const std::function<void()>& pass)
{
    // Recorded passes do not nest: the end sets recorder_ to null, not to an earlier recorder.
    struct Restore {
        TDrawSurface& s;
        int penWidth;
        ~Restore()
        {
            s.recorder_ = nullptr;
            s.penWidth_ = penWidth;
        }
    } restore{*this, penWidth_};
    recorder_ = &recorder;
    pass();
}
