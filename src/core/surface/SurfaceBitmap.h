#pragma once
// The memory of the surface's bitmaps.
#include <QImage>
#include <QSize>

// A 32-bit bitmap of that size, its pixels not yet set. One of a whole large floor lies on huge
// pages where the system offers them: touched for the first time, it would otherwise cost a page
// fault every 4 KB, most of the CPU time of loading such a floor.
QImage NewSurfaceBitmap(QSize size);
