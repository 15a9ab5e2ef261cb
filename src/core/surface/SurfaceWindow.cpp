// The window of the extent that the surface's bitmaps hold, and how it moves.
#include "surface/DrawSurface.h"
#include "surface/SurfaceBitmap.h"

#include <QPainter>
#include <QRegion>

namespace {

// A bitmap for the window `to` holding what `from` (the window `at`) shows of it; white elsewhere.
QImage carried(const QImage& from, const QRect& at, const QRect& to)
{
    QImage image = NewSurfaceBitmap(to.size());
    image.fill(Qt::white);
    const QRect shared = at.intersected(to);
    if (!from.isNull() && !shared.isEmpty()) {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(shared.translated(-to.topLeft()), from, shared.translated(-at.topLeft()));
    }
    return image;
}

} // namespace

void TDrawSurface::ShowWindow(const QRect& rect)
{
    FollowsExtent = false;
    moveWindow(rect.normalized());
}

void TDrawSurface::ShowWholeExtent()
{
    FollowsExtent = true;
    moveWindow(QRect(0, 0, PixelWidth, PixelHeight));
}

void TDrawSurface::moveWindow(const QRect& rect)
{
    if (rect == Window)
        return;
    const QRect old = Window;
    Window = rect;
    if (!Alive()) {
        ++Revision;
        return;
    }
    // The carried part keeps what it showed; a picture drawn before the move is still right there.
    const uint64_t revision = Revision;
    FrontBitmap = carried(FrontBitmap, old, rect);
    if (keepsBack_)
        BackBitmap = carried(BackBitmap, old, rect);
    const QRegion uncovered = QRegion(rect).subtracted(QRegion(old));
    for (const QRect& part : uncovered)
        redrawBack(part);
    Revision = revision;
    Exposed |= uncovered.boundingRect();
}

// The back of a newly uncovered part: the grid and what BackPass draws over it.
void TDrawSurface::redrawBack(const QRect& rect)
{
    LimitTo(rect);
    DrawBackground(GridColour);
    if (BackPass) {
        BackPass();
        SaveToBack();
    }
    Unlimit();
}

bool TDrawSurface::Unseen(int32_t x, int32_t y, int32_t reach) const
{
    const auto pixels = [&](int64_t v) { return v / Scale; };
    const int64_t left = pixels(int64_t{x} - reach), right = pixels(int64_t{x} + reach);
    const int64_t top = pixels(int64_t{y} - reach), bottom = pixels(int64_t{y} + reach);
    const bool grows = left < MinX || top < MinY || (right > PixelWidth && PixelWidth < MaxPixels) ||
                       (bottom > PixelHeight && PixelHeight < MaxPixels);
    const QRect area = drawable().adjusted(-8, -8, 8, 8);
    return !grows && (right < area.left() || left > area.right() || bottom < area.top() || top > area.bottom());
}
