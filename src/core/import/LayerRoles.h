#pragma once
// What each layer of a DXF drawing becomes on import, guessed from common layer names.
#include "dxf/DxfDrawing.h"

#include <map>
#include <optional>
#include <string>

enum class TLayerRole { Walls, Doors, Windows, Objects, UnderlayOnly, Skip };

inline constexpr TLayerRole AllLayerRoles[] = {TLayerRole::Walls, TLayerRole::Doors, TLayerRole::Windows,
                                               TLayerRole::Objects, TLayerRole::UnderlayOnly, TLayerRole::Skip};

using TLayerRoles = std::map<std::string, TLayerRole>;

// The role a layer's name suggests: A-WALL, WALLS, СТЕНЫ … are walls (case does not matter, and
// a suffix after "-", "_" or a space is allowed); a name not recognised is not imported.
TLayerRole GuessRole(const std::string& layerName);
TLayerRoles GuessRoles(const TDxfDrawing& drawing);

// The word for files and the command line ("walls", …) and back.
const char* RoleId(TLayerRole role);
std::optional<TLayerRole> RoleFromId(const std::string& id);
// The role as the user reads it.
std::string RoleName(TLayerRole role);
