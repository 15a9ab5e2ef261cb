/*
 * Turns a parsed DXF drawing into an underlay source and works out where it lies on the plan. The
 * y axis is flipped once, when DxfLinesSource builds the segments and bounds, so the map from
 * DxfToPlan is a plain scale and shift. DxfPlanOrigin still takes the drawing's unflipped box, and
 * callers pass its result on to DxfToPlan with the same scale.
 */
#include "underlay/DxfLines.h"

#include "model/PlanUnits.h"
#include "underlay/SourceReader.h"
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Grid = 10;
// The drawing's extent starts this far inside the plan, so strips along its edge (10 thick to
// either side) stay within the editor's drawing area.
constexpr int32_t Margin = 30;

// Floor and ceil, unlike a plain cast, keep their direction below zero: -3 floors to -10. The
// value must fit int32_t, which DxfPlanOrigin checks before calling.
int32_t FloorToGrid(double v) { return int32_t(std::floor(v / Grid)) * Grid; }
int32_t CeilToGrid(double v) { return int32_t(std::ceil(v / Grid)) * Grid; }

// The next line of the text after `at`, without the spaces and the line end around it.
std::string_view NextLine(std::string_view bytes, std::size_t& at)
{
    if (at >= bytes.size())
        return {};
    // With no newline left, find gives npos and the line runs to the end of the text; at then
    // passes the end and the next call returns an empty line.
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

bool LooksLikeDxf(std::string_view bytes)
{
    if (bytes.starts_with("AutoCAD Binary DXF") || (bytes.starts_with("AC10") && bytes.size() >= 6))
        return true;
    std::size_t at = 0;
    const std::string_view code = NextLine(bytes, at);
    if (code == "999")
        return true; // a comment opens the file
    return code == "0" && NextLine(bytes, at) == "SECTION";
}

TUnderlaySource DxfLinesSource(const TDxfDrawing& drawing, const QByteArray& bytes, const std::string& fileName)
{
    if (bytes.size() > MaxUnderlayFileBytes)
        throw rt::InputError(WithArgs(Translate("Underlay", "Файл подложки больше %1 МБ"),
                                      std::to_string(MaxUnderlayFileBytes / (1024 * 1024))));
    TUnderlaySource source;
    source.Kind = TUnderlayKind::DxfLines;
    source.FileName = fileName;
    source.Bytes = bytes;
    source.MillimetresPerUnit = MillimetresPer(drawing.Units);
    std::size_t lines = 0;
    for (const TDxfLayer& layer : drawing.Layers) {
        TUnderlayLayer& shown = source.Layers.emplace_back();
        shown.Name = layer.Name;
        for (const TDxfPath& path : layer.Paths) {
            const std::size_t n = path.Points.size();
            // The drawing's y points up and the plan's points down, hence the minus. The index
            // wraps so that a closed path's last segment can return to point 0.
            const auto at = [&](std::size_t i) { return QPointF(path.Points[i % n].X, -path.Points[i % n].Y); };
            // Three points give two segments when open and three when closed. A closed path of two
            // points is not drawn back over itself, and a path of one or no points never enters
            // the loop, so the remainder by n is never taken with n at zero.
            for (std::size_t i = 0; i + 1 < n + (path.Closed && n > 2 ? 1 : 0); ++i)
                shown.Lines.emplace_back(at(i), at(i + 1));
        }
        lines += shown.Lines.size();
    }
    if (lines == 0)
        throw rt::InputError(Translate("Underlay", "В чертеже DXF нет линий, подложке нечего показать"));
    const TDxfBox box = Extent(drawing);
    // The flip turns the highest y into the top edge, so the rectangle keeps a non-negative
    // height.
    source.Bounds = QRectF(QPointF(box.Min.X, -box.Max.Y), QPointF(box.Max.X, -box.Min.Y));
    source.Size = source.Bounds.size();
    return source;
}

TPlanPoint DxfPlanOrigin(const TDxfBox& extent, double planUnitsPerUnit)
{
    const double x = extent.Min.X * planUnitsPerUnit, y = extent.Max.Y * planUnitsPerUnit;
    // Keeps the later casts to int32_t within range; written as a negation, it refuses NaN too.
    if (!(std::fabs(x) < 1e9 && std::fabs(y) < 1e9))
        throw rt::InputError(Translate("DxfImport", "Чертёж не помещается в план: проверьте его единицы "
                                                    "и начало координат"));
    // Only whole grid steps are subtracted, so the file's grid lines fall on the plan's. A left
    // edge at 47 floors to 40 and gives origin x -10, putting the edge at 37; a top at 83 rises to
    // 90 and gives origin y 120, putting it at 37 as well.
    return {Margin - FloorToGrid(x), Margin + CeilToGrid(y)};
}

QTransform DxfToPlan(double planUnitsPerUnit, TPlanPoint origin)
{
    return QTransform(planUnitsPerUnit, 0, 0, planUnitsPerUnit, origin.X, origin.Y);
}

double PlanUnitsPerDxfUnit(const TUnderlaySource& source) { return source.MillimetresPerUnit / PlanUnitMm; }

bool LayerShown(const TUnderlay& underlay, const std::string& layer) { return !underlay.HiddenLayers.contains(layer); }
