/*
 * Renders a plan as a bitmap or as SVG through the program's global DrawSurface. For bitmaps a
 * fresh surface is swapped in, set up with scale, grid and underlay, and swapped out again when
 * the picture is done. The framed bitmap is cut out of the whole picture along the bounds of the
 * vector picture, the same bounds that frame the SVG. Because the surface is global, two of these
 * calls must not run at the same time.
 */
#include "export/PlanImage.h"

#include "document/PlanPicture.h"
#include "export/PlanVector.h"
#include "surface/DrawSurface.h"
#include "underlay/UnderlayDrawing.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Puts a fresh surface in the place of the program's one for its lifetime.
class TSurfaceSwap {
public:
    // After the swap own_ holds the program's surface, and the destructor gives it back, also when
    // drawing throws.
    TSurfaceSwap() { std::swap(DrawSurface, own_); }
    ~TSurfaceSwap() { std::swap(DrawSurface, own_); }
    TSurfaceSwap(const TSurfaceSwap&) = delete;
    TSurfaceSwap& operator=(const TSurfaceSwap&) = delete;

private:
    TDrawSurface own_;
};

} // namespace

QImage PlanBitmap(const TPlanLists& plan, uint8_t scale, const TUnderlay* underlay)
{
    TSurfaceSwap swap;
    DrawSurface.InitSurface();
    DrawSurface.SetScale(scale);
    if (underlay) {
        // The callback must be set before WholePlanPicture draws. It keeps only a pointer, and
        // goes away with the temporary surface at the end of the function.
        DrawSurface.UnderGrid = [underlay] { DrawUnderlay(*underlay); };
        ExtendToUnderlay(*underlay);
    }
    return WholePlanPicture(plan);
}

QImage FramedPlanBitmap(const TPlanLists& plan, uint8_t scale, bool grid, const TUnderlay* underlay)
{
    const QRectF area = PlanArea(PlanVectorPicture(plan));
    QImage whole;
    {
        TSurfaceSwap swap;
        DrawSurface.InitSurface();
        DrawSurface.SetScale(scale);
        DrawSurface.ShowsGrid = grid;
        if (underlay) {
            DrawSurface.UnderGrid = [underlay] { DrawUnderlay(*underlay); };
            ExtendToUnderlay(*underlay);
        }
        whole = WholePlanPicture(plan);
    }
    // The surface's pixel x shows plan units x * scale onwards.
    const QPoint topLeft(static_cast<int>(std::floor(area.left() / scale)), static_cast<int>(std::floor(area.top() / scale)));
    // The left and top edges round down and the right and bottom edges up, so no part of the area
    // is lost: 95 to 205 at scale 2 becomes pixels 47 to 103.
    const QPoint bottomRight(static_cast<int>(std::ceil(area.right() / scale)),
                             static_cast<int>(std::ceil(area.bottom() / scale)));
    QImage framed(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()), QImage::Format_RGB32);
    // White shows wherever the area reaches beyond the whole picture, for instance left of the
    // origin.
    framed.fill(Qt::white);
    QPainter p(&framed);
    p.drawImage(-topLeft, whole);
    return framed;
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

QByteArray PlanSvg(const TPlanLists& plan, const std::string& title, bool grid, const TUnderlay* underlay)
{
    const QPicture picture = PlanVectorPicture(plan);
    const QRectF area = PlanArea(picture);
    // The area is widened to whole plan units, so the grid lines reach the edges of a fractional
    // frame.
    const QRect lines = area.toAlignedRect();
    const QPicture gridLines = grid ? VectorPicture([&] {
        DrawSurface.DrawGrid(lines.left(), lines.top(), lines.right(), lines.bottom(), GridColour);
    })
                                    : QPicture();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(QString::fromStdString(title));
    svg.setSize(area.size().toSize());
    svg.setViewBox(area);
    QPainter p(&svg);
    if (underlay) {
        // While Vector points to the painter, the underlay is drawn into the SVG. The transform is
        // put back afterwards, so the grid and the plan are placed in plan units whatever the
        // underlay drawing did to it.
        const QTransform planUnits = p.transform();
        DrawSurface.Vector = &p;
        DrawUnderlay(*underlay);
        DrawSurface.Vector = nullptr;
        p.setTransform(planUnits);
    }
    if (grid)
        DrawInPlanUnits(p, gridLines);
    // Later drawing covers earlier: underlay, then grid, then plan.
    DrawInPlanUnits(p, picture);
    // The generator writes the document to the buffer when painting ends, so this must come before
    // bytes is returned.
    p.end();
    return bytes;
}
