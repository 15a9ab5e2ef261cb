/*
 * Paints the coverage map as a translucent picture, one pixel per cell, and keeps it with its
 * transform until the plan's revision changes. The command flips the shown flag and redraws.
 */
#include "editor/DetectionZones.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "surface/DrawSurface.h"

QImage DetectionZonesPicture(const TCoverageMap& map)
{
    constexpr QRgb Seen = qRgba(0, 160, 0, 60), Hatch = qRgba(200, 0, 0, 150), None = qRgba(0, 0, 0, 0);
    QImage picture(map.Cells.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* cells = map.Cells.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Cells of value 2 are painted where (x + y) % 10 is 0 or 1, which makes diagonal stripes;
        // the gaps stay transparent.
        for (int x = 0; x < picture.width(); ++x)
            out[x] = cells[x] == 1 ? Seen : cells[x] == 2 && (x + y) % 10 < 2 ? Hatch : None;
    }
    return picture;
}

void TDetectionZones::Draw(const TPlanLists& plan, uint64_t revision)
{
    if (!Shown)
        return;
    // The null test covers the first draw, when the revision might equal the initial 0.
    if (Picture.isNull() || revision != Revision) {
        const TCoverageMap map = CoverageMap(plan);
        Picture = DetectionZonesPicture(map);
        ToPlan = map.CellsToPlan;
        Revision = revision;
    }
    DrawSurface.DrawPlanPicture(Picture, ToPlan);
}

void DetectionZonesCommand()
{
    Editor.Zones.Shown = !Editor.Zones.Shown;
    RedrawAll();
}

bool DetectionZonesShown() { return Editor.Zones.Shown; }
