/*
 * Looks up the drawable area and the front's memory once for a whole run, and at its end declares
 * that the front still differs from the back only by the pixels noted in drawnOver_.
 */
#include "surface/PixelRun.h"

TPixelRun::TPixelRun(TDrawSurface& surface) : surface_(surface)
{
    direct_ = !surface.Vector && !surface.recorder_ && surface.Alive() &&
              surface.FrontBitmap.format() == QImage::Format_RGB32;
    if (!direct_)
        return;
    const QRect area = surface.drawable();
    left_ = area.left(), right_ = area.right(), top_ = area.top(), bottom_ = area.bottom();
    windowLeft_ = surface.Window.x();
    windowTop_ = surface.Window.y();
    // A QImage that shares its pixels copies them here, so the pointer holds only while the bitmap
    // is neither copied nor replaced.
    bits_ = surface.FrontBitmap.bits();
    stride_ = surface.FrontBitmap.bytesPerLine();
    notesDrawnOver_ = surface.sameAsBack_ == surface.Revision;
}

TPixelRun::~TPixelRun()
{
    if (notesDrawnOver_)
        surface_.sameAsBack_ = surface_.Revision;
}
