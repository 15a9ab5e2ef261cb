#pragma once
// A PDF made here, for the tests and the benchmarks: pages of one size without margins, each
// painted in points by draw(painter, page index).
#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

inline QByteArray DrawnPdf(QPageSize::PageSizeId size, int pages, const std::function<void(QPainter&, int)>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(size));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter p(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        draw(p, page);
    }
    p.end();
    return bytes;
}
