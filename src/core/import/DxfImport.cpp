#include "import/DxfImport.h"

#include "check/Checks.h"
#include "import/OpeningPlacing.h"
#include "import/WallTracing.h"
#include "model/PlanUnits.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/Translate.h"
#include "project/PlanBuilder.h"
#include "underlay/DxfLines.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>


namespace {

// Plan units in a millimetre: 20 to the metre.
constexpr double UnitsPerMm = 1 / PlanUnitMm;
constexpr int32_t Grid = 10;

// Drawing coordinates to millimetres with the plan's axes, and on to plan units.
class TPlacing {
public:
    TPlacing(const TDxfDrawing& drawing, const TDxfImportOptions& options)
        : Mm(MillimetresPer(ImportUnits(drawing, options))),
          Origin(options.Origin ? *options.Origin : DefaultOrigin(drawing, options))
    {
    }
    TVec ToMm(TDxfPoint p) const { return {p.X * Mm, -p.Y * Mm}; }
    // The nearest grid point; a point outside the plan raises InputError.
    TPlanPoint ToPlan(TVec mm) const
    {
        const double x = std::round((mm.X * UnitsPerMm + Origin.X) / Grid) * Grid;
        const double y = std::round((mm.Y * UnitsPerMm + Origin.Y) / Grid) * Grid;
        if (!(std::fabs(x) <= EditorPlanLimit && std::fabs(y) <= EditorPlanLimit))
            throw rt::InputError(Translate("DxfImport", "Чертёж не помещается в план: проверьте его единицы "
                                                        "и начало координат"));
        return {int32_t(x), int32_t(y)};
    }

private:
    double Mm;
    TPlanPoint Origin;
};

// The layers with one role, in drawing order.
std::vector<const TDxfLayer*> LayersFor(const TDxfDrawing& drawing, const TDxfImportOptions& options, TLayerRole role)
{
    std::vector<const TDxfLayer*> layers;
    for (const TDxfLayer& layer : drawing.Layers)
        if (const auto it = options.Roles.find(layer.Name); it != options.Roles.end() && it->second == role)
            layers.push_back(&layer);
    return layers;
}

std::vector<TVec> PointsOf(const TPlacing& at, const std::vector<TDxfPath>& paths)
{
    std::vector<TVec> points;
    for (const TDxfPath& path : paths)
        for (const TDxfPoint p : path.Points)
            points.push_back(at.ToMm(p));
    return points;
}

TWallLines WallLines(const TPlacing& at, const std::vector<const TDxfLayer*>& layers)
{
    TWallLines lines;
    for (const TDxfLayer* layer : layers)
        for (const TDxfPath& path : layer->Paths) {
            if (path.Curved)
                continue; // a door's swing drawn on the wall layer
            std::vector<TVec> points;
            for (const TDxfPoint p : path.Points)
                points.push_back(at.ToMm(p));
            if (path.Closed) {
                lines.Outlines.push_back(std::move(points));
                continue;
            }
            for (std::size_t k = 0; k + 1 < points.size(); ++k)
                lines.Lines.push_back({points[k], points[k + 1]});
        }
    return lines;
}

// The symbols on opening or object layers: each block insert, and each closed outline of its own
// (a circle too where `circles`: a column, but never a door's swing).
std::vector<std::vector<TVec>> Symbols(const TPlacing& at, const std::vector<const TDxfLayer*>& layers, bool circles)
{
    std::vector<std::vector<TVec>> symbols;
    for (const TDxfLayer* layer : layers) {
        for (const TDxfInsert& insert : layer->Inserts)
            if (auto points = PointsOf(at, insert.Paths); !points.empty())
                symbols.push_back(std::move(points));
        for (const TDxfPath& path : layer->Paths)
            if (path.Insert < 0 && path.Closed && (circles || !path.Curved))
                symbols.push_back(PointsOf(at, {path}));
    }
    return symbols;
}

// Strips run from their end with the smaller x (then y), so a wall and the opening on it agree.
std::pair<TPlanPoint, TPlanPoint> Ordered(TPlanPoint a, TPlanPoint b)
{
    if (std::pair{b.X, b.Y} < std::pair{a.X, a.Y})
        std::swap(a, b);
    return {a, b};
}

// The plan check's own fix for an opening on a wall that runs on under it, until none is left.
// A fix knows its wall by number and cutting changes the wall, so each wall is cut once a round.
void CutOpeningsOutOfWalls(TPlanLists& plan)
{
    // Each round frees at least one opening, so the openings bound the rounds.
    const std::size_t rounds = plan.DoorList.Size() + plan.WindowList.Size() + 1;
    for (std::size_t round = 0; round < rounds; ++round) {
        TFindings findings;
        FindOpeningsOnWalls(plan, findings);
        std::set<int32_t> cut;
        for (const TFinding& f : findings)
            if (f.Fix && cut.insert(f.Elements.at(1).Number).second)
                f.Fix->Apply(plan);
        if (cut.empty())
            return;
    }
}

} // namespace

TDxfUnits ImportUnits(const TDxfDrawing& drawing, const TDxfImportOptions& options)
{
    if (options.Units && *options.Units != TDxfUnits::Unitless)
        return *options.Units;
    return drawing.Units == TDxfUnits::Unitless ? TDxfUnits::Millimetres : drawing.Units;
}

TPlanPoint DefaultOrigin(const TDxfDrawing& drawing, const TDxfImportOptions& options)
{
    return DxfPlanOrigin(Extent(drawing), MillimetresPer(ImportUnits(drawing, options)) * UnitsPerMm);
}

std::vector<TElementData> ConvertDxf(const TDxfDrawing& drawing, const TDxfImportOptions& options)
{
    const TPlacing at(drawing, options);
    // Every imported point must fit the plan before any geometry is built from it.
    for (const TLayerRole role : {TLayerRole::Walls, TLayerRole::Doors, TLayerRole::Windows, TLayerRole::Objects})
        for (const TDxfLayer* layer : LayersFor(drawing, options, role))
            for (const TDxfPath& path : layer->Paths)
                for (const TDxfPoint p : path.Points)
                    (void)at.ToPlan(at.ToMm(p));

    const double defaultThickness = PaletteRecord(kindWall).Thickness;
    const std::vector<TWallPiece> walls =
        TraceWalls(WallLines(at, LayersFor(drawing, options, TLayerRole::Walls)), defaultThickness);

    // Each wall with the openings along it, so that each is cut on its own: the check's fix
    // looks at every wall for every opening, too slow for a whole floor at once.
    std::vector<std::optional<TElementData>> wallRecords(walls.size());
    std::vector<std::vector<TElementData>> openingsOn(walls.size());
    std::vector<TElementData> openingsAlone;
    TPlan plan;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const auto [a, b] = Ordered(at.ToPlan(walls[i].Centre.A), at.ToPlan(walls[i].Centre.B));
        if (a == b)
            continue;
        TElementData& r = plan.Strip(kindWall, a, b);
        r.Thickness = std::clamp(int32_t(std::lround(walls[i].Thickness)), 1, 10000);
        wallRecords[i] = r;
    }
    const TOpeningPlacer placer(walls);
    for (const auto& [role, kind] : {std::pair{TLayerRole::Doors, kindDoor}, std::pair{TLayerRole::Windows, kindWindow}})
        for (const std::vector<TVec>& symbol : Symbols(at, LayersFor(drawing, options, role), false))
            if (const auto place = placer.Place(symbol)) {
                const auto [a, b] = Ordered(at.ToPlan(place->Span.A), at.ToPlan(place->Span.B));
                if (a == b)
                    continue;
                const TElementData& r = plan.Strip(kind, a, b);
                (wallRecords[place->Wall] ? openingsOn[place->Wall] : openingsAlone).push_back(r);
            }

    std::vector<TElementData> records;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        if (!wallRecords[i])
            continue;
        if (openingsOn[i].empty()) {
            records.push_back(*wallRecords[i]);
            continue;
        }
        TPlanLists one;
        AddToList(one, *wallRecords[i]);
        for (const TElementData& r : openingsOn[i])
            AddToList(one, r);
        CutOpeningsOutOfWalls(one);
        one.WallList.ForEach([&](const TWall1& w) { records.push_back(w.StoredRecord()); });
    }
    for (const uint8_t kind : {kindDoor, kindWindow}) {
        for (const auto& list : openingsOn)
            std::ranges::copy_if(list, std::back_inserter(records), [kind](const TElementData& r) { return r.Kind == kind; });
        std::ranges::copy_if(openingsAlone, std::back_inserter(records), [kind](const TElementData& r) { return r.Kind == kind; });
    }
    for (const std::vector<TVec>& symbol : Symbols(at, LayersFor(drawing, options, TLayerRole::Objects), true)) {
        TPlanPoint lo = at.ToPlan(symbol.front()), hi = lo;
        for (const TVec p : symbol) {
            const TPlanPoint q = at.ToPlan(p);
            lo = {std::min(lo.X, q.X), std::min(lo.Y, q.Y)};
            hi = {std::max(hi.X, q.X), std::max(hi.Y, q.Y)};
        }
        records.push_back(plan.Box(kindOtherObject, lo, std::max(hi.X - lo.X, Grid), std::max(hi.Y - lo.Y, Grid)));
    }
    return records;
}

std::optional<TUnderlay> DxfUnderlay(const TDxfDrawing& drawing, const QByteArray& bytes, const std::string& fileName,
                                     const TDxfImportOptions& options)
{
    if (LayersFor(drawing, options, TLayerRole::UnderlayOnly).empty())
        return std::nullopt;
    TUnderlay underlay;
    underlay.Source = std::make_shared<const TUnderlaySource>(DxfLinesSource(drawing, bytes, fileName));
    const double k = MillimetresPer(ImportUnits(drawing, options)) * UnitsPerMm;
    underlay.ToPlan = DxfToPlan(k, options.Origin ? *options.Origin : DefaultOrigin(drawing, options));
    underlay.Locked = true;
    for (const TDxfLayer& layer : drawing.Layers)
        if (const auto it = options.Roles.find(layer.Name); it == options.Roles.end() || it->second != TLayerRole::UnderlayOnly)
            underlay.HiddenLayers.insert(layer.Name);
    return underlay;
}

TDxfImportSummary ImportDxf(TPlanDocument& document, const TDxfDrawing& drawing, const TDxfImportOptions& options,
                            std::optional<TUnderlay> underlay)
{
    const std::vector<TElementData> records = ConvertDxf(drawing, options);
    TDxfImportSummary made;
    for (const TElementData& r : records) {
        made.Walls += r.Kind == kindWall;
        made.Doors += r.Kind == kindDoor;
        made.Windows += r.Kind == kindWindow;
        made.Objects += r.Kind == kindOtherObject;
    }
    // The records lie within the plan, so adding them cannot fail half way.
    for (const TElementData& r : records)
        AddToList(document, r);
    if (underlay)
        document.Underlay = std::move(underlay);
    return made;
}
