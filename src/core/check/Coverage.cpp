/*
 * Measures how much of the closed region round each target the detector zones reach, as figures,
 * as a map and as text. TCoverageCells rasterises the barriers into labelled regions and paints
 * the zones into an image of the same size, so one cell index serves both. TargetCoverage and
 * CoverageMap each build these cells anew and combine region labels with painted cells. The text
 * functions work only on the finished figures.
 */
#include "check/Coverage.h"

#include "analysis/Import.h"
#include "analysis/Pipeline.h"
#include "check/BarrierNetwork.h"
#include "check/ElementNames.h"
#include "check/PlanRaster.h"
#include "platform/Translate.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <set>

namespace {

// The zone of every motion detector as the analysis builds it: S, Q0, …, Qm round to S.
std::vector<QPolygon> DetectorZones(const TPlanLists& plan)
{
    TAnalys s;
    BuildNetwork(s, plan, TNetworkStage::Import);
    std::vector<QPolygon> zones;
    // The elements after BarrierHigh are the zones' edges, and a run of equal Number forms one
    // zone. Edges S→Q0, Q0→Q1, Q1→S give the polygon S, Q0, Q1, S.
    for (int32_t i = s.BarrierHigh + 1; i <= s.ElementHigh();) {
        const int32_t number = s.Elements[i].Number;
        QPolygon zone;
        zone << QPoint(s.Elements[i].X1, s.Elements[i].Y1);
        for (; i <= s.ElementHigh() && s.Elements[i].Number == number; ++i)
            zone << QPoint(s.Elements[i].X2, s.Elements[i].Y2);
        zones.push_back(zone);
    }
    return zones;
}

struct TCoverageCells {
    // Must stay declared before Raster, which is constructed from it.
    TAnalys Network;
    TPlanRaster Raster;
    QImage Zones; // non-zero where a zone reaches

    explicit TCoverageCells(const TPlanLists& plan) : Network(Targeted(plan)), Raster(plan, Network)
    {
        Zones = QImage(Raster.Width(), Raster.Height(), QImage::Format_Grayscale8);
        Zones.fill(0);
        QPainter painter(&Zones);
        // Smoothed edges would leave grey cells, and Reached counts every non-zero cell as
        // covered.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setTransform(Raster.PlanToCells());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // A fan wider than a full turn overlaps itself; every cell it winds round is reached.
        for (const QPolygon& zone : DetectorZones(plan))
            painter.drawPolygon(zone, Qt::WindingFill);
    }

    static TAnalys Targeted(const TPlanLists& plan)
    {
        // The targets are added after the splitting and joining stages, which thus run on the
        // barriers alone.
        TAnalys network = BarrierNetwork(plan);
        ExportToAnalysis(network, plan.ProtectedObjectList);
        ExportToAnalysis(network, plan.ControlUnitList);
        return network;
    }

    // The closed region round each target, 0 where there is none.
    std::vector<int32_t> TargetRegions() const
    {
        std::vector<int32_t> regions;
        for (const TElRecord& t : Network.Targets) {
            // One entry per target, in the order of Network.Targets; TargetCoverage pairs the two
            // by index.
            const int32_t r = Raster.RegionAt(t.P1());
            regions.push_back(r != 0 && !Raster.IsOpen(r) ? r : 0);
        }
        return regions;
    }

    bool Reached(std::size_t cell) const
    {
        const int w = Zones.width();
        // In an image 10 cells wide, cell 25 is row 2, column 5. The row goes through
        // constScanLine because QImage pads its rows to a multiple of four bytes.
        return Zones.constScanLine(static_cast<int>(cell / w))[cell % w] != 0;
    }
};

} // namespace

std::vector<TTargetCoverage> TargetCoverage(const TPlanLists& plan)
{
    const TCoverageCells cells(plan);
    const std::vector<int32_t> regions = cells.TargetRegions();
    const std::vector<int32_t>& labels = cells.Raster.Regions();
    std::vector<int64_t> reached;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == 0 || !cells.Reached(i))
            continue;
        // The vector grows only as far as the highest label with a reached cell, so a region
        // beyond its end has none.
        if (std::size_t(labels[i]) >= reached.size())
            reached.resize(labels[i] + 1, 0);
        ++reached[labels[i]];
    }
    // Widened before multiplying, so that the area is computed in 64 bits.
    const int64_t cellArea = int64_t(cells.Raster.CellSize()) * cells.Raster.CellSize();
    std::vector<TTargetCoverage> result;
    for (std::size_t t = 0; t < regions.size(); ++t) {
        const TElRecord& target = cells.Network.Targets[static_cast<int32_t>(t)];
        TTargetCoverage c{{target.Kind, target.Number}};
        // Targets in the same region each get that region's full areas.
        if (const int32_t r = regions[t]) {
            c.Enclosed = true;
            c.InnerArea = cells.Raster.CellCount(r) * cellArea;
            c.CoveredArea = (std::size_t(r) < reached.size() ? reached[r] : 0) * cellArea;
        }
        result.push_back(c);
    }
    return result;
}

TCoverageMap CoverageMap(const TPlanLists& plan)
{
    const TCoverageCells cells(plan);
    const std::vector<int32_t> list = cells.TargetRegions();
    // Holds 0 as well when a target has no closed region, which is why the loop below excludes
    // label 0 itself.
    const std::set<int32_t> rooms(list.begin(), list.end());
    QImage map(cells.Zones.width(), cells.Zones.height(), QImage::Format_Grayscale8);
    map.fill(0);
    const std::vector<int32_t>& labels = cells.Raster.Regions();
    const int w = map.width();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] != 0 && rooms.contains(labels[i]))
            map.scanLine(static_cast<int>(i / w))[i % w] = cells.Reached(i) ? 1 : 2;
    return {map, cells.Raster.PlanToCells().inverted()};
}

std::string PercentText(const TTargetCoverage& c, const std::string& decimalSeparator)
{
    if (!c.Enclosed)
        return {};
    // Rounding to whole tenths before splitting lets the carry through: 99.96 becomes 1000 tenths
    // and reads 100.0, with the given separator.
    const long tenths = std::lround(c.Percent() * 10);
    return std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10);
}

std::string CoverageText(const std::vector<TTargetCoverage>& coverage, const std::string& decimalSeparator)
{
    std::string text;
    for (const TTargetCoverage& c : coverage) {
        text += ElementName(c.Target) + ": ";
        text += c.Enclosed ? PercentText(c, decimalSeparator) + " %\n" : Translate("PlanCheck", NoContourText) + "\n";
    }
    return text;
}
