/*
 * Allocates the surface's bitmaps, on Linux aligned to huge pages from 8 MB on, and otherwise, or
 * when that allocation fails, as a plain QImage.
 */
#include "surface/SurfaceBitmap.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

QImage NewSurfaceBitmap(QSize size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    const qsizetype stride = qsizetype{size.width()} * 4;
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height());
    if (size.width() > 0 && size.height() > 0 && bytes >= 4 * HugePage) {
        // aligned_alloc wants a multiple of the alignment: 5500 x 5500 pixels take 121,000,000
        // bytes, rounded up to 58 pages of 2 MB.
        const std::size_t whole = (bytes + HugePage - 1) / HugePage * HugePage;
        if (void* data = std::aligned_alloc(HugePage, whole)) {
            madvise(data, whole, MADV_HUGEPAGE); // only advice: without it the pages are small
            // The image does not own foreign memory by itself; std::free runs when its last copy
            // goes.
            return QImage(static_cast<uchar*>(data), size.width(), size.height(), stride, QImage::Format_RGB32,
                          std::free, data);
        }
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}
