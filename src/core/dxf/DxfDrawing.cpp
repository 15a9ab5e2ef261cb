/*
 * Supplies the unit conversions, layer lookup and extent for drawings already read, and the
 * refusal texts shared by the checks on DXF input. Nothing here changes a drawing or keeps state
 * between calls.
 */
#include "dxf/DxfDrawing.h"

#include "dxf/DxfError.h"
#include "platform/Translate.h"

#include <algorithm>

double MillimetresPer(TDxfUnits units)
{
    switch (units) {
    case TDxfUnits::Centimetres: return 10;
    case TDxfUnits::Metres: return 1000;
    case TDxfUnits::Inches: return 25.4;
    case TDxfUnits::Feet: return 304.8;
    // Takes in millimetres and unitless alike, so lengths of a unitless drawing stay as they are.
    default: return 1;
    }
}

const char* UnitsId(TDxfUnits units)
{
    switch (units) {
    case TDxfUnits::Millimetres: return "mm";
    case TDxfUnits::Centimetres: return "cm";
    case TDxfUnits::Metres: return "m";
    case TDxfUnits::Inches: return "in";
    case TDxfUnits::Feet: return "ft";
    case TDxfUnits::Unitless: break;
    }
    return "none";
}

// Searches through UnitsId, so the two directions cannot disagree. The match is exact: "mm" is
// found, "MM" gives nullopt.
std::optional<TDxfUnits> UnitsFromId(const std::string& id)
{
    for (const TDxfUnits u : {TDxfUnits::Unitless, TDxfUnits::Millimetres, TDxfUnits::Centimetres,
                              TDxfUnits::Metres, TDxfUnits::Inches, TDxfUnits::Feet})
        if (id == UnitsId(u))
            return u;
    return std::nullopt;
}

// The pointer leads into Layers and is valid until that vector is changed; an unknown name gives
// null.
const TDxfLayer* TDxfDrawing::Layer(const std::string& name) const
{
    const auto it = std::ranges::find(Layers, name, &TDxfLayer::Name);
    return it == Layers.end() ? nullptr : &*it;
}

TDxfBox Extent(const TDxfDrawing& drawing)
{
    TDxfBox box;
    bool any = false;
    for (const TDxfLayer& layer : drawing.Layers)
        for (const TDxfPath& path : layer.Paths)
            for (const TDxfPoint& p : path.Points) {
                // The first point seeds both corners. Starting from the zero box, points (5, 5)
                // and (9, 7) would give a minimum of (0, 0).
                if (!any)
                    box = {p, p};
                any = true;
                box.Min = {std::min(box.Min.X, p.X), std::min(box.Min.Y, p.Y)};
                box.Max = {std::max(box.Max.X, p.X), std::max(box.Max.Y, p.Y)};
            }
    return box;
}

std::string TooManyEntitiesText()
{
    return Translate("Dxf", "В чертеже больше 1 000 000 объектов: такой файл программа не читает");
}

std::string DwgRefusalText()
{
    return Translate("Dxf", "Это файл DWG, его программа не читает. Преобразуйте DWG в DXF в своей программе САПР");
}
