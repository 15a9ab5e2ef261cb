#pragma once
// The two plans the killed-save child writes in turn over one target, through the file layer
// that every save uses. They differ in every record and in size, so a torn file shows.
#include "model/ElementData.h"
#include "project/BlockIO.h"
#include "project/ProjectFile.h"
#include "document/ProjectInfo.h"

#include <string>
#include <vector>

// Version 0 or 1: about 1.8 or 1.4 MB of walls.
inline void SaveKilledSavePlan(const std::string& path, int version)
{
    std::vector<TElementData> walls(version == 0 ? 20000 : 15000);
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const auto at = static_cast<int32_t>(i % 1000) * 10;
        const auto row = static_cast<int32_t>(i / 1000) * 10 + version;
        walls[i].Kind = kindWall;
        walls[i].setCorner(1, at, row);
        walls[i].setCorner(2, at + 10, row);
        walls[i].setCorner(3, at + 10, row + 5);
        walls[i].setCorner(4, at, row + 5);
        walls[i].Thickness = 200 + version;
    }
    TProjectInfo info;
    info.Name = version == 0 ? "old" : "new";
    WriteProjectFile(path, info, [&](const std::string& file, int32_t& position) {
        ::SaveBlock(file, kindWall, walls, position);
    });
}
