#include "surface/DrawSurface.h"

#include "platform/Checked.h"
#include "surface/VectorPrimitives.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

TDrawSurface DrawSurface;

namespace {

QPen makePen(TColor colour, int width, int style)
{
    QPen pen(toQColor(colour));
    pen.setWidth(width);
    if (style == psDot) {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern({1.0, 1.0});
    } else {
        pen.setStyle(Qt::SolidLine);
    }
    return pen;
}

// A painter set up like the original canvas: no antialiasing, opaque white gaps in styled lines.
void preparePainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
}

} // namespace

void TDrawSurface::InitSurface()
{
    Scale = 1;
    FrontBitmap = QImage(5, 5, QImage::Format_RGB32);
    BackBitmap = QImage(5, 5, QImage::Format_RGB32);
    FrontBitmap.fill(Qt::white);
    BackBitmap.fill(Qt::white);
    MinX = MinY = 1;
    PixelWidth = PixelHeight = 5;
    penWidth_ = 1;
    Extend(100, 100);
}

void TDrawSurface::SetScale(uint8_t s)
{
    Scale = s;
    MinX = MinY = 1;
    PixelWidth = PixelHeight = 5;
    Extend(100, 100);
}

void TDrawSurface::FreeSurface()
{
    FrontBitmap = QImage();
    BackBitmap = QImage();
}

int32_t TDrawSurface::ToPlan(int32_t v) const { return rt::mul(v, Scale); }

void TDrawSurface::Extend(int32_t px, int32_t py)
{
    bool changed = false;
    if (px < MinX) {
        MinX = px;
        changed = true;
    }
    if (py < MinY) {
        MinY = py;
        changed = true;
    }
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
    resizeBitmaps();
    if (View)
        View->SetPaintSize(PixelWidth, PixelHeight);
    ValidRect = {MinX, MinY, PixelWidth, PixelHeight};
    DrawBackground(GridColour);
}

void TDrawSurface::resizeBitmaps()
{
    if (!Alive())
        return;
    FrontBitmap = QImage(PixelWidth, PixelHeight, QImage::Format_RGB32);
    BackBitmap = QImage(PixelWidth, PixelHeight, QImage::Format_RGB32);
    FrontBitmap.fill(Qt::white);
    BackBitmap.fill(Qt::white);
}

void TDrawSurface::DrawPixel(int32_t x, int32_t y, TColor colour)
{
    if (Vector)
        return VectorPixel(*Vector, x, y, colour);
    const int px = ToPixels(x), py = ToPixels(y);
    if (Alive() && FrontBitmap.valid(px, py))
        FrontBitmap.setPixel(px, py, toQColor(colour).rgb());
}

void TDrawSurface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour)
{
    DrawWideLine(x1, y1, x2, y2, style, colour, 1);
}

void TDrawSurface::DrawWideLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour,
                                int width)
{
    if (Vector)
        return VectorLine(*Vector, QLineF(x1, y1, x2, y2), style, colour, width);
    const int px1 = ToPixels(x1), py1 = ToPixels(y1), px2 = ToPixels(x2), py2 = ToPixels(y2);
    Extend(px1, py1);
    Extend(px2, py2);
    if (!Alive())
        return;
    QPainter p(&FrontBitmap);
    preparePainter(p);
    p.setPen(makePen(colour, width, style));
    p.drawLine(px1, py1, px2, py2);
    penWidth_ = 1;
}

void TDrawSurface::FillQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                            int32_t y4, TColor colour)
{
    if (Vector)
        return VectorQuad(*Vector, QPolygonF({QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3), QPointF(x4, y4)}), colour);
    const QPolygon quad({QPoint(ToPixels(x1), ToPixels(y1)), QPoint(ToPixels(x2), ToPixels(y2)),
                         QPoint(ToPixels(x3), ToPixels(y3)), QPoint(ToPixels(x4), ToPixels(y4))});
    for (const QPoint& pt : quad)
        Extend(pt.x(), pt.y());
    if (!Alive())
        return;
    QPainter p(&FrontBitmap);
    preparePainter(p);
    p.setPen(makePen(colour, penWidth_, psSolid));
    p.setBrush(toQColor(colour));
    p.drawPolygon(quad);
}

void TDrawSurface::DrawPlanPicture(const QImage& picture, const QTransform& toPlan)
{
    if (!Alive() || Vector)
        return;
    QPainter p(&FrontBitmap);
    p.setTransform(toPlan * QTransform::fromScale(1.0 / Scale, 1.0 / Scale));
    p.drawImage(0, 0, picture);
}

void TDrawSurface::DrawSmallDot(int32_t x, int32_t y, TColor colour)
{
    if (Vector)
        return VectorDisc(*Vector, x, y, 3, colour);
    drawDisc(x, y, 3, colour);
}

// A dot of 5 plan units: its pixel radius shrinks with the scale.
void TDrawSurface::DrawDot(int32_t x, int32_t y, TColor colour)
{
    if (Vector)
        return VectorDisc(*Vector, x, y, 5, colour);
    drawDisc(x, y, 5 / Scale, colour);
}

void TDrawSurface::drawDisc(int32_t x, int32_t y, int radius, TColor colour)
{
    const int px = ToPixels(x), py = ToPixels(y);
    Extend(px, py);
    if (!Alive())
        return;
    QPainter p(&FrontBitmap);
    preparePainter(p);
    p.setPen(makePen(colour, penWidth_, psSolid));
    p.setBrush(toQColor(colour));
    p.drawEllipse(QRect(QPoint(px - radius, py - radius), QPoint(px + radius - 1, py + radius - 1)));
}

void TDrawSurface::DrawGripMark(int32_t x, int32_t y)
{
    if (Vector)
        return; // deliberate: a document shows no selection
    const int px = ToPixels(x), py = ToPixels(y);
    Extend(px, py);
    penWidth_ = 4;
    if (!Alive())
        return;
    QPainter p(&FrontBitmap);
    preparePainter(p);
    p.setPen(makePen(RGB(0, 128, 0), 4, psSolid));
    const QPoint pts[] = {{px - 2, py - 2}, {px + 2, py - 2}, {px + 2, py + 2}, {px - 2, py + 2}, {px - 2, py - 2}};
    p.drawPolyline(pts, 5);
}

void TDrawSurface::DrawWarningTriangle(int32_t x, int32_t y)
{
    const TColor red = RGB(255, 0, 0);
    DrawLine(x, y - 10, x - 10, y + 10, psSolid, red);
    DrawLine(x, y - 10, x + 10, y + 10, psSolid, red);
    DrawLine(x - 10, y + 10, x + 10, y + 10, psSolid, red);
    DrawLine(x, y - 4, x, y + 4, psSolid, red);
    DrawLine(x, y + 6, x, y + 8, psSolid, red);
}

void TDrawSurface::copyValid(const QImage& from, QImage& to)
{
    if (from.isNull() || to.isNull())
        return;
    const QRect rect = QRect(QPoint(ValidRect.Left, ValidRect.Top), QPoint(ValidRect.Right - 1, ValidRect.Bottom - 1))
                           .intersected(to.rect());
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(rect, from, rect);
}

void TDrawSurface::fillValid(QImage& image)
{
    if (image.isNull())
        return;
    const QRect rect = QRect(QPoint(ValidRect.Left, ValidRect.Top), QPoint(ValidRect.Right - 1, ValidRect.Bottom - 1))
                           .intersected(image.rect());
    QPainter p(&image);
    p.fillRect(rect, Qt::white);
}

void TDrawSurface::RestoreFromBack() { copyValid(BackBitmap, FrontBitmap); }
void TDrawSurface::SaveToBack() { copyValid(FrontBitmap, BackBitmap); }
void TDrawSurface::ClearFront() { fillValid(FrontBitmap); }
void TDrawSurface::ClearBack() { fillValid(BackBitmap); }

void TDrawSurface::Present()
{
    if (View && Alive()) {
        const QRect rect = QRect(QPoint(ValidRect.Left, ValidRect.Top), QPoint(ValidRect.Right - 1, ValidRect.Bottom - 1));
        View->PresentImage(FrontBitmap, rect.intersected(FrontBitmap.rect()));
    }
}

void TDrawSurface::DrawBackground(TColor colour)
{
    struct SaveOnExit {
        TDrawSurface& s;
        ~SaveOnExit() { s.SaveToBack(); }
    } saveOnExit{*this};
    ClearFront();
    const int32_t height = rt::mul(PixelHeight, Scale);
    const int32_t width = rt::mul(PixelWidth, Scale);
    int style = psSolid;
    int32_t y = 1;
    do {
        DrawLine(1, y, width, y, style, colour);
        style = style == psSolid ? psDot : psSolid;
        y = rt::add(y, 10);
    } while (y < height);
    style = psSolid;
    int32_t x = 1;
    do {
        DrawLine(x, 1, x, height, style, colour);
        style = style == psSolid ? psDot : psSolid;
        x = rt::add(x, 10);
    } while (x < width);
}

void TDrawSurface::RedrawWithRestart(const std::function<void()>& pass)
{
    const uint32_t before = GrowthCount;
    pass();
    if (GrowthCount != before)
        pass();
}
