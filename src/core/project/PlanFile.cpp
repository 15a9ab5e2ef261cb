/*
 * Saves and loads a whole plan as a header followed by blocks told apart by kind. Saving threads
 * one running position through the block writers, so the first floor's lists come first, then its
 * underlay, the floor names and the further floors. Loading fetches blocks by kind, fills the
 * plan's lists directly and assembles the further floors apart from the plan.
 */
#include "project/PlanFile.h"

#include "project/BlockIO.h"
#include "project/FloorBlocks.h"
#include "project/ProjectFile.h"
#include "underlay/UnderlayBlock.h"

#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <vector>

void SaveProject(TPlanDocument& plan, const std::string& fileName)
{
    if (plan.Floors.List.size() > MaxFloors)
        throw rt::RunError(WithArgs(Translate("Floors", "В файле помещается не больше %1 этажей"),
                                    std::to_string(MaxFloors)));
    // The element blocks are written from floor 0's records, not from the plan's current lists.
    const TFloorRecords first = RecordsOfFloor(plan.Floors, 0, plan, plan.Underlay);
    WriteProjectFile(fileName, plan.Project, [&](const std::string& filePath, int32_t& position) {
        for (std::size_t list = 0; list < first.Lists.size(); ++list)
            SaveBlock(filePath, FloorListKinds()[list], first.Lists[list], position);
        // After the element blocks, so a reader that knows only those finds them as before.
        if (first.Underlay)
            SaveBytesBlock(filePath, UnderlayBlockKind, EncodeUnderlayBlock(*first.Underlay), position);
        // A plain project's file is the one-floor file of old, byte for byte.
        if (plan.Floors.Plain())
            return;
        // The names cover floor 0 too, while floor blocks start at 1: three floors give three
        // names and two floor blocks, the relation LoadProject checks.
        std::vector<std::string> names;
        for (const TFloorRecords& floor : plan.Floors.List)
            names.push_back(floor.Name);
        SaveSizedBlock(filePath, FloorNamesBlockKind, EncodeFloorNames(names), position);
        for (std::size_t k = 1; k < plan.Floors.List.size(); ++k)
            SaveSizedBlock(filePath, FloorBlockKind,
                           EncodeFloor(RecordsOfFloor(plan.Floors, k, plan, plan.Underlay)), position);
    });
}

void LoadProject(TPlanDocument& plan, const std::string& fileName)
{
    // A header that cannot be read leaves the project record as it was.
    plan.Project = ReadProjectHeader(fileName);
    ForEachListOrderB(plan, [&](auto& list) {
        LoadBlock(fileName, list.KindCode, [&](const TElementData& record) { list.Add(record); });
    });
    if (const auto block = LoadBytesBlock(fileName, UnderlayBlockKind, MaxUnderlayBlockBytes))
        plan.Underlay = DecodeUnderlayBlock(*block);

    const std::vector<QByteArray> names = LoadSizedBlocks(fileName, FloorNamesBlockKind, MaxFloorNamesBlockBytes);
    const std::vector<QByteArray> floors = LoadSizedBlocks(fileName, FloorBlockKind, MaxFloorBlockBytes);
    // Neither kind of block means a one-floor file, and plan.Floors stays as it was. Floor blocks
    // without names, or more than one names block, are refused below.
    if (names.empty() && floors.empty())
        return;
    if (names.size() != 1)
        RefuseDamagedFloors();
    const std::vector<std::string> floorNames = DecodeFloorNames(names[0]);
    if (floorNames.size() != floors.size() + 1)
        RefuseDamagedFloors();
    // Built aside, so a floor that fails to decode leaves plan.Floors unchanged. Floor 0 gets just
    // its name here, as its records already went into the plan's lists.
    TFloors building;
    building.List[0].Name = floorNames[0];
    for (std::size_t k = 1; k < floorNames.size(); ++k)
        building.List.push_back(DecodeFloor(floors[k - 1], floorNames[k]));
    plan.Floors = std::move(building);
}
