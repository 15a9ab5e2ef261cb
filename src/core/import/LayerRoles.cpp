/*
 * Maps layer names to import roles and roles to their ids and display names. A guess compares the
 * trimmed, uppercased layer name with a small table, and the first match wins. Ids are read back
 * by searching the same function that writes them, so the two directions cannot drift apart.
 */
#include "import/LayerRoles.h"

#include "platform/Translate.h"

#include <QString>

#include <array>
#include <utility>

namespace {

struct TRoleNames {
    TLayerRole Role;
    std::array<const char*, 4> Names;
};

// Names must be in upper case, because the layer name is uppercased before the comparison.
constexpr std::array<TRoleNames, 3> KnownNames{{
    {TLayerRole::Walls, {"A-WALL", "WALL", "WALLS", "СТЕНЫ"}},
    {TLayerRole::Doors, {"A-DOOR", "DOOR", "DOORS", "ДВЕРИ"}},
    {TLayerRole::Windows, {"A-GLAZ", "WINDOW", "WINDOWS", "ОКНА"}},
}};

} // namespace

TLayerRole GuessRole(const std::string& layerName)
{
    const QString name = QString::fromStdString(layerName).trimmed().toUpper();
    for (const TRoleNames& known : KnownNames)
        for (const char* n : known.Names) {
            const QString k = QString::fromUtf8(n);
            // "a-wall-ext" matches A-WALL since "-" follows it, while "WALLPAPER" fails on "P".
            // Reading the character at k.size() stays in range: equality is tested first, so a
            // name that only starts with k is longer than k.
            if (name == k || (name.startsWith(k) && QStringLiteral("-_ ").contains(name.at(k.size()))))
                return known.Role;
        }
    return TLayerRole::Skip;
}

TLayerRoles GuessRoles(const TDxfDrawing& drawing)
{
    TLayerRoles roles;
    for (const TDxfLayer& layer : drawing.Layers)
        roles[layer.Name] = GuessRole(layer.Name);
    return roles;
}

const char* RoleId(TLayerRole role)
{
    switch (role) {
    case TLayerRole::Walls: return "walls";
    case TLayerRole::Doors: return "doors";
    case TLayerRole::Windows: return "windows";
    case TLayerRole::Objects: return "objects";
    case TLayerRole::UnderlayOnly: return "underlay";
    case TLayerRole::Skip: break;
    }
    return "none";
}

// "none" gives Skip, whereas an unknown id gives nothing. A new role must also be listed in
// AllLayerRoles to be found here.
std::optional<TLayerRole> RoleFromId(const std::string& id)
{
    for (const TLayerRole role : AllLayerRoles)
        if (id == RoleId(role))
            return role;
    return std::nullopt;
}

std::string RoleName(TLayerRole role)
{
    switch (role) {
    case TLayerRole::Walls: return Translate("DxfImport", "стены");
    case TLayerRole::Doors: return Translate("DxfImport", "двери");
    case TLayerRole::Windows: return Translate("DxfImport", "окна");
    case TLayerRole::Objects: return Translate("DxfImport", "прочие объекты");
    case TLayerRole::UnderlayOnly: return Translate("DxfImport", "только подложка");
    case TLayerRole::Skip: break;
    }
    return Translate("DxfImport", "не импортировать");
}
