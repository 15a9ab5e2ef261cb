#pragma once
// A DXF drawing's walls, doors, windows and other objects as plan elements.
//
//     TDxfImportOptions options{GuessRoles(drawing)};
//     TDxfImportSummary made = ImportDxf(document, drawing, options);
//     auto left = CheckPlan(document);
#include "document/PlanDocument.h"
#include "dxf/DxfDrawing.h"
#include "import/LayerRoles.h"
#include "model/ElementData.h"
#include "model/PlanPoint.h"
#include "underlay/Underlay.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

struct TDxfImportOptions {
    TLayerRoles Roles;                   // a layer not named here is not imported
    std::optional<TDxfUnits> Units;      // in place of the drawing's own; a drawing that names
                                         // none counts in millimetres
    std::optional<TPlanPoint> Origin;    // where the file's origin falls; by default the drawing
                                         // is laid just inside the plan's top left corner
};

// The drawing's units as the import takes them.
TDxfUnits ImportUnits(const TDxfDrawing& drawing, const TDxfImportOptions& options);

// The plan point where the file's origin falls when no origin is given: the drawing's extent
// starts 30 units inside the plan, and the file's grid stays the plan's grid.
TPlanPoint DefaultOrigin(const TDxfDrawing& drawing, const TDxfImportOptions& options);

// The records the drawing becomes, each kind in drawing order, with the palette's initial
// values and corners on the grid; each wall under a door or window is cut as the plan check's
// fix cuts it. A drawing that does not fit the plan raises InputError.
std::vector<TElementData> ConvertDxf(const TDxfDrawing& drawing, const TDxfImportOptions& options);

struct TDxfImportSummary {
    int Walls = 0, Doors = 0, Windows = 0, Objects = 0;
};

// The layers whose role is "only underlay" as the plan's underlay: the drawing read from bytes,
// laid by the import's units and origin so that it lies under the elements made from it, every
// other layer hidden. None when no layer has that role. Raises InputError when it cannot be made.
std::optional<TUnderlay> DxfUnderlay(const TDxfDrawing& drawing, const QByteArray& bytes, const std::string& fileName,
                                     const TDxfImportOptions& options);

// Adds the converted elements to the plan, and puts the underlay (when given) in the place of the
// plan's; the caller records them as its step. The plan is unchanged when the conversion fails.
TDxfImportSummary ImportDxf(TPlanDocument& document, const TDxfDrawing& drawing, const TDxfImportOptions& options,
                            std::optional<TUnderlay> underlay = std::nullopt);
