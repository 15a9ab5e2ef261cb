/*
 * Turns a drawing into the data an import dialog needs, and the user's answers back into import
 * options. Each layer gets a guessed role, a drawing without units gets a question with
 * millimetres preselected, and a small picture is painted. The edited choice then goes through
 * OptionsFrom, which keeps the roles and passes units on only if they were asked for.
 */
#include "import/DxfImportChoice.h"

#include "platform/Translate.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The drawing in black on white, fitted into the picture with its y axis upwards.
QImage Preview(const TDxfDrawing& drawing, int width, int height)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    const TDxfBox box = Extent(drawing);
    const double w = box.Max.X - box.Min.X, h = box.Max.Y - box.Min.Y;
    if (w <= 0 && h <= 0)
        return image;
    // The tighter side decides, with 2 pixels left free at each edge: a 10000 × 2000 drawing in
    // 204 × 104 pixels gets min(0.02, 0.05) = 0.02. The 1e-9 keeps a flat drawing from dividing by
    // zero, so its other side sets the scale.
    const double scale = std::min((width - 4) / std::max(w, 1e-9), (height - 4) / std::max(h, 1e-9));
    const auto at = [&](TDxfPoint p) {
        return QPointF(2 + (p.X - box.Min.X) * scale, height - 2 - (p.Y - box.Min.Y) * scale);
    };
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));
    for (const TDxfLayer& layer : drawing.Layers)
        for (const TDxfPath& path : layer.Paths) {
            // front() needs at least one point in the path.
            QPainterPath line(at(path.Points.front()));
            for (std::size_t i = 1; i < path.Points.size(); ++i)
                line.lineTo(at(path.Points[i]));
            if (path.Closed)
                line.closeSubpath();
            painter.drawPath(line);
        }
    return image;
}

} // namespace

TDxfImportChoice ChoiceFor(const TDxfDrawing& drawing, int previewWidth, int previewHeight)
{
    TDxfImportChoice choice;
    for (const TDxfLayer& layer : drawing.Layers)
        choice.Layers.push_back({layer.Name, layer.Entities, GuessRole(layer.Name)});
    choice.AskUnits = drawing.Units == TDxfUnits::Unitless;
    choice.Units = choice.AskUnits ? TDxfUnits::Millimetres : drawing.Units;
    choice.Preview = Preview(drawing, previewWidth, previewHeight);
    return choice;
}

TDxfImportOptions OptionsFrom(const TDxfImportChoice& choice)
{
    TDxfImportOptions options;
    for (const TDxfLayerChoice& layer : choice.Layers)
        options.Roles[layer.Name] = layer.Role;
    // Left empty otherwise, so that the import takes the drawing's own units.
    if (choice.AskUnits)
        options.Units = choice.Units;
    return options;
}

std::string UnitsName(TDxfUnits units)
{
    switch (units) {
    case TDxfUnits::Centimetres: return Translate("DxfImport", "сантиметры");
    case TDxfUnits::Metres: return Translate("DxfImport", "метры");
    case TDxfUnits::Inches: return Translate("DxfImport", "дюймы");
    case TDxfUnits::Feet: return Translate("DxfImport", "футы");
    default: return Translate("DxfImport", "миллиметры");
    }
}
