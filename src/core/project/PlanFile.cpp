#include "project/PlanFile.h"

#include "project/BlockIO.h"
#include "project/ProjectFile.h"
#include "underlay/UnderlayBlock.h"

#include <vector>

void SaveProject(TPlanDocument& plan, const std::string& fileName)
{
    WriteProjectFile(fileName, plan.Project, [&](const std::string& filePath, int32_t& position) {
        ForEachListOrderB(plan, [&](auto& list) {
            std::vector<TElementData> records;
            records.reserve(list.Size());
            for (auto& e : list.Elements()) {
                e.StoreGeometry();
                records.push_back(e.Data);
            }
            SaveBlock(filePath, list.KindCode, records, position);
        });
        // After the element blocks, so a reader that knows only those finds them as before.
        if (plan.Underlay)
            SaveBytesBlock(filePath, UnderlayBlockKind, EncodeUnderlayBlock(*plan.Underlay), position);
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
}
