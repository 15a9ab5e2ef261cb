#pragma once
// What the import dialog shows and the user chooses: each layer with its count and role, the
// units when the drawing names none, and a small preview of the drawing.
#include "dxf/DxfDrawing.h"
#include "import/DxfImport.h"
#include "import/LayerRoles.h"

#include <QImage>

#include <string>
#include <vector>

struct TDxfLayerChoice {
    std::string Name;
    int Entities = 0;
    TLayerRole Role = TLayerRole::Skip;
};

struct TDxfImportChoice {
    std::vector<TDxfLayerChoice> Layers;
    bool AskUnits = false;                     // the drawing names no units
    TDxfUnits Units = TDxfUnits::Millimetres;  // what the user picked, when asked
    QImage Preview;
};

// The layers with their guessed roles, and a preview of `previewWidth` × `previewHeight` pixels.
TDxfImportChoice ChoiceFor(const TDxfDrawing& drawing, int previewWidth, int previewHeight);
TDxfImportOptions OptionsFrom(const TDxfImportChoice& choice);

// The units a unitless drawing may be given, in the order the dialog lists them.
inline constexpr TDxfUnits ChoosableUnits[] = {TDxfUnits::Millimetres, TDxfUnits::Centimetres, TDxfUnits::Metres,
                                               TDxfUnits::Inches, TDxfUnits::Feet};
std::string UnitsName(TDxfUnits units);
