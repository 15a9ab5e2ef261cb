#include "editor/SaveLoad.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/ListOrders.h"
#include "platform/UiServices.h"
#include "project/ProjectFile.h"

void SaveProject(const std::string& fileName)
{
    WriteProjectFile(fileName, Editor.Project, [](const std::string& filePath, int32_t& position) {
        ForEachListOrderB([&](auto& list) { list.SaveBlock(filePath, position); });
    });
}

void LoadProject(const std::string& fileName)
{
    // A header that cannot be read leaves the project record as it was.
    Editor.Project = ReadProjectHeader(fileName);
    Ui().CaptionChanged(Editor.Project.Name);
    ForEachListOrderB([&](auto& list) { list.LoadBlock(fileName); });
    RedrawAll();
}
