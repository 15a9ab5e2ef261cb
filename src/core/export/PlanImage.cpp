#include "export/PlanImage.h"

#include "document/PlanPicture.h"
#include "export/PlanVector.h"
#include "surface/DrawSurface.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <stdexcept>
#include <utility>

namespace {

// Puts a fresh surface in the place of the program's one for its lifetime.
class TSurfaceSwap {
public:
    TSurfaceSwap() { std::swap(DrawSurface, own_); }
    ~TSurfaceSwap() { std::swap(DrawSurface, own_); }
    TSurfaceSwap(const TSurfaceSwap&) = delete;
    TSurfaceSwap& operator=(const TSurfaceSwap&) = delete;

private:
    TDrawSurface own_;
};

} // namespace

QImage PlanBitmap(const TPlanLists& plan, uint8_t scale)
{
    TSurfaceSwap swap;
    DrawSurface.InitSurface();
    DrawSurface.SetScale(scale);
    return WholePlanPicture(plan);
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("The picture could not be encoded as PNG");
    return bytes;
}

QByteArray PlanSvg(const TPlanLists& plan, const std::string& title)
{
    const QPicture picture = PlanVectorPicture(plan);
    const QRectF area = PlanArea(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(QString::fromStdString(title));
    svg.setSize(area.size().toSize());
    svg.setViewBox(area);
    QPainter p(&svg);
    DrawInPlanUnits(p, picture);
    p.end();
    return bytes;
}
