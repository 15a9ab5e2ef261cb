// dxf-layers: the layers of a DXF drawing with their entity counts and guessed roles, as JSON.
#include "Commands.h"
#include "Options.h"

#include "dxf/DxfReader.h"
#include "export/Json.h"
#include "import/LayerRoles.h"

#include <QJsonArray>

int RunDxfLayers(const TCliArgs& args, std::ostream& out)
{
    const TCliOptions options = ParseOptions(args, {});
    RequireArgCount(options.Positional, 1, 1);
    const TDxfDrawing drawing = ReadDxfFile(options.Positional[0]);
    QJsonArray layers;
    for (const TDxfLayer& layer : drawing.Layers)
        layers.append(QJsonObject{{"Name", QString::fromStdString(layer.Name)},
                                  {"Entities", layer.Entities},
                                  {"Role", RoleId(GuessRole(layer.Name))}});
    WriteJson(out, {{"Units", UnitsId(drawing.Units)}, {"Layers", layers}});
    return 0;
}
