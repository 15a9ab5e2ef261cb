#pragma once
// Source files made here: a picture with a light grid and two red marks at known pixels, and a
// PDF of three pages whose marks lie elsewhere on each page.
#include "core/underlay/DrawnPdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <array>
#include <cmath>

using MarkPair = std::array<QPointF, 2>;

// The marks of the picture, in its pixels: 400 pixels apart.
inline const MarkPair PictureMarks{QPointF(60.5, 80.5), QPointF(460.5, 80.5)};
// The marks of each PDF page, in points; page 2 (index 1) is the one calibrated.
inline const std::array<MarkPair, 3> PdfMarks{MarkPair{QPointF(300, 500), QPointF(500, 500)},
                                              MarkPair{QPointF(100, 150), QPointF(400, 150)},
                                              MarkPair{QPointF(200, 650), QPointF(250, 700)}};

inline void DrawMarks(QPainter& p, const MarkPair& marks, double half)
{
    for (const QPointF& m : marks)
        p.fillRect(QRectF(m.x() - half, m.y() - half, 2 * half, 2 * half), QColor(255, 0, 0));
}

// A grid every 20 pixels and the two marks.
inline QImage MarkedPicture()
{
    QImage image(520, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(180, 180, 180));
    for (int x = 0; x < image.width(); x += 20)
        p.drawLine(x, 0, x, image.height());
    for (int y = 0; y < image.height(); y += 20)
        p.drawLine(0, y, image.width(), y);
    DrawMarks(p, PictureMarks, 5);
    return image;
}

inline QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// Three A4 pages, drawn in points.
inline QByteArray MarkedPdf()
{
    return DrawnPdf(QPageSize::A4, static_cast<int>(PdfMarks.size()),
                    [](QPainter& p, int page) { DrawMarks(p, PdfMarks[static_cast<std::size_t>(page)], 4); });
}

// The centres of the red marks found in a picture, left one first (or upper one when level).
inline MarkPair FoundMarks(const QImage& picture)
{
    std::array<double, 2> sx{}, sy{}, n{};
    const int middle = picture.width() / 2;
    double split = middle;
    // Two passes: the first finds the marks' mean to split them by.
    for (int pass = 0; pass < 2; ++pass) {
        sx = sy = n = {};
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                if (qRed(c) > 180 && qGreen(c) < 100 && qBlue(c) < 100) {
                    const std::size_t i = pass == 0 ? 0 : (x + 0.5 < split ? 0 : 1);
                    sx[i] += x + 0.5;
                    sy[i] += y + 0.5;
                    n[i] += 1;
                }
            }
        if (pass == 0)
            split = n[0] > 0 ? sx[0] / n[0] : middle;
    }
    return {QPointF(sx[0] / std::max(1.0, n[0]), sy[0] / std::max(1.0, n[0])),
            QPointF(sx[1] / std::max(1.0, n[1]), sy[1] / std::max(1.0, n[1]))};
}
