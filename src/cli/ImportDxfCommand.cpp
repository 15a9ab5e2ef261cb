// import-dxf: a DXF drawing's walls, doors, windows and other objects into a project file, and the
// layers named by --underlay as its underlay; prints what was made and what the plan check then
// finds, as JSON.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "check/PlanCheck.h"
#include "dxf/DxfReader.h"
#include "export/CheckJson.h"
#include "export/Json.h"
#include "import/DxfImport.h"
#include "project/PlanFile.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace {

// With any role option only the layers named are imported; without, roles come from the names.
TLayerRoles Roles(const TDxfDrawing& drawing, const TCliOptions& options)
{
    // Keyed by layer name, so a layer given to two options keeps the role that comes later in the
    // loop's order: "--walls A --doors A" makes A a door layer, whichever option was typed first.
    TLayerRoles roles;
    bool named = false;
    // The option's name is made from RoleId, so a role added here also needs its option in the
    // list RunImportDxf gives to ParseOptions.
    for (const TLayerRole role :
         {TLayerRole::Walls, TLayerRole::Doors, TLayerRole::Windows, TLayerRole::Objects, TLayerRole::UnderlayOnly})
        if (const auto list = options.Value(std::string("--") + RoleId(role))) {
            // Set by the option itself, not by its layers: a list of nothing but commas still
            // turns guessing off and leaves the roles empty.
            named = true;
            for (const QString& name : QString::fromStdString(*list).split(',', Qt::SkipEmptyParts)) {
                if (!drawing.Layer(name.toStdString()))
                    throw UsageError("no layer " + name.toStdString() + " in the drawing");
                roles[name.toStdString()] = role;
            }
        }
    return named ? roles : GuessRoles(drawing);
}

} // namespace

int RunImportDxf(const TCliArgs& args, std::ostream& out)
{
    const TCliOptions options =
        ParseOptions(args, {"--walls", "--doors", "--windows", "--objects", "--underlay", "--units", "--into", "-o"});
    RequireArgCount(options.Positional, 1, 1);
    const std::string output = options.Required("-o");
    TDxfImportOptions import;
    if (const auto units = options.Value("--units")) {
        import.Units = UnitsFromId(*units);
        if (!import.Units || *import.Units == TDxfUnits::Unitless)
            throw UsageError("--units takes mm, cm, m, in or ft");
    }
    // The raw bytes are kept beside the parsed drawing because the underlay is built from both.
    const std::string bytes = ReadDxfBytes(options.Positional[0]);
    const TDxfDrawing drawing = ReadDxf(bytes);
    import.Roles = Roles(drawing, options);
    std::optional<TUnderlay> underlay =
        DxfUnderlay(drawing, QByteArray::fromStdString(bytes),
                    QFileInfo(QString::fromStdString(options.Positional[0])).fileName().toStdString(), import);

    const auto into = options.Value("--into");
    // The project named by --into is only the starting document. The result goes to -o, so that
    // project's file changes only when both name the same path.
    const std::unique_ptr<TPlanDocument> plan = into ? LoadPlanInput(*into) : std::make_unique<TPlanDocument>();
    // Noted before the underlay is moved into ImportDxf, so the JSON below does not depend on a
    // moved-from optional.
    const bool withUnderlay = underlay.has_value();
    const TDxfImportSummary made = ImportDxf(*plan, drawing, import, std::move(underlay));
    SaveProject(*plan, output);
    QJsonObject madeJson{{"Walls", made.Walls}, {"Doors", made.Doors}, {"Windows", made.Windows},
                         {"Objects", made.Objects}};
    if (withUnderlay)
        madeJson.insert("Underlay", true);
    // The project is already saved when the check runs, so findings are only reported: they
    // neither stop the import nor change the exit status of 0.
    WriteJson(out, {{"Units", UnitsId(ImportUnits(drawing, import))},
                    {"Made", madeJson},
                    {"Findings", FindingsJson(CheckPlan(*plan))}});
    return 0;
}
