/*
 * Describes an underlay as one JSON object: its source file, how it is shown and how it maps onto
 * the plan. The file's bytes are given as a count only, and layers are added just for a DXF
 * drawing.
 */
#include "export/UnderlayJson.h"

#include "export/Json.h"
#include "underlay/Calibration.h"
#include "underlay/DxfLines.h"

#include <QJsonArray>

namespace {

const char* KindName(TUnderlayKind kind)
{
    switch (kind) {
    case TUnderlayKind::Image:
        return "image";
    case TUnderlayKind::PdfPage:
        return "pdf-page";
    case TUnderlayKind::DxfLines:
        return "dxf";
    }
    return "unknown";
}

} // namespace

QJsonObject UnderlayJson(const TUnderlay& underlay)
{
    // The underlay must have a Source by now.
    const TUnderlaySource& source = *underlay.Source;
    const QTransform& m = underlay.ToPlan;
    // Dividing this by the plan units in a metre gives metres: a scale of 0.5 at 20 units a metre
    // is 0.025 m per source unit.
    const double scale = PlanUnitsPerSourceUnit(m);
    // Page is counted from 0 in the source and from 1 in the JSON.
    QJsonObject json{
        {"kind", KindName(source.Kind)},
        {"file", JsonText(source.FileName)},
        {"page", source.Page + 1},
        {"bytes", double(source.Bytes.size())},
        {"width", source.Size.width()},
        {"height", source.Size.height()},
        {"opacity", underlay.Opacity},
        {"shown", underlay.Shown},
        {"locked", underlay.Locked},
        {"calibration", QJsonObject{{"matrix", QJsonArray{m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}},
                                    {"planUnitsPerSourceUnit", scale},
                                    {"metresPerSourceUnit", scale / PlanUnitsPerMetre}}},
    };
    if (source.Kind == TUnderlayKind::DxfLines) {
        QJsonArray layers;
        // Whether a layer is shown is kept in the underlay under the layer's name, not in the
        // layer itself, hence the lookup.
        for (const TUnderlayLayer& layer : source.Layers)
            layers.append(QJsonObject{{"name", JsonText(layer.Name)},
                                      {"lines", double(layer.Lines.size())},
                                      {"shown", LayerShown(underlay, layer.Name)}});
        json.insert("layers", layers);
    }
    return json;
}
