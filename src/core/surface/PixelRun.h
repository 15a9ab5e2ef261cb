#pragma once
// Many single pixels in a row, as the wave points of a tick draw them: the pixels DrawPixel would
// paint, with what the surface lets through looked up once instead of at every pixel. Nothing
// else may draw on the surface, move its window or grow it while a run lasts.
#include "surface/DrawSurface.h"

#include <QRgb>

#include <cstdint>

class TPixelRun {
public:
    explicit TPixelRun(TDrawSurface& surface);
    ~TPixelRun();
    TPixelRun(const TPixelRun&) = delete;
    TPixelRun& operator=(const TPixelRun&) = delete;

    void DrawPixel(int32_t x, int32_t y, TColor colour)
    {
        if (!direct_)
            return surface_.DrawPixel(x, y, colour);
        const int px = surface_.ToPixels(x), py = surface_.ToPixels(y);
        if (px < left_ || px > right_ || py < top_ || py > bottom_)
            return;
        if (colour != colour_) {
            colour_ = colour;
            rgb_ = 0xff000000 | toQColor(colour).rgb(); // as QImage::setPixel stores it in RGB32
        }
        ++surface_.Revision;
        QRgb& pixel =
            reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(py - windowTop_) * stride_)[px - windowLeft_];
        if (notesDrawnOver_)
            surface_.drawnOver_.push_back({QPoint(px, py), pixel});
        pixel = rgb_;
    }

private:
    TDrawSurface& surface_;
    // Off while recording, drawing vectors or without a 32-bit front: each pixel goes through
    // the surface's own DrawPixel then.
    bool direct_ = false;
    // The front is the back but for what pixel runs drew: what this one draws over is noted, so
    // that the next restore puts back only those pixels.
    bool notesDrawnOver_ = false;
    int left_ = 0, right_ = -1, top_ = 0, bottom_ = -1; // the drawable pixels, in surface pixels
    int windowLeft_ = 0, windowTop_ = 0;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    TColor colour_ = -1;
    QRgb rgb_ = 0;
};
