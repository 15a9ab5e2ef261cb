// Importing a DXF drawing from the menu: the elements it brings are one undo step that marks
// the plan changed; a dialog cancelled leaves the plan and its history as they were.
#include "app/ScriptedUi.h"
#include "core/dxf/DxfText.h"
#include "core/editor/EditorTestSupport.h"
#include "core/project/ProjectFiles.h"

#include "shell/DxfImportCommand.h"
#include "shell/EditCommands.h"
#include "shell/ProjectCommands.h"

#include <QFile>

namespace {

class DxfImportCommandTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetUiServices(&ui);
        // A room of four walls 6 x 4 m with a window in its top wall.
        TDxfText dxf;
        dxf.Polyline("A-WALL", {{-100, -100}, {6100, -100}, {6100, 4100}, {-100, 4100}}, true);
        dxf.Polyline("A-WALL", {{100, 100}, {5900, 100}, {5900, 3900}, {100, 3900}}, true);
        dxf.Polyline("A-GLAZ", {{2000, 3900}, {3500, 3900}, {3500, 4100}, {2000, 4100}}, true);
        QFile file(QString::fromStdString(dir.path("room.dxf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(dxf.Text()));
    }
    static int Elements()
    {
        int n = 0;
        ForEachListOrderA(Plan(), [&](const auto& list) { n += list.Count; });
        return n;
    }

    ScriptedUi ui;
    ScratchDir dir;
};

TEST_F(DxfImportCommandTest, TheImportIsOneUndoStep)
{
    ui.OpenNames = {dir.path("room.dxf")};
    ui.OnDxfImport = [](TDxfImportChoice&) { return true; };
    ASSERT_TRUE(RunUserAction(ImportDxfCommand));
    ASSERT_TRUE(ui.Errors.empty()) << ui.Errors.front();
    ASSERT_GE(Elements(), 5); // the walls and the window
    EXPECT_TRUE(PlanModified());
    EXPECT_NE(UndoMenuText().find("импорт DXF"), std::string::npos) << UndoMenuText();

    UndoCommand();
    EXPECT_EQ(Elements(), 0);
    EXPECT_FALSE(PlanModified());
    EXPECT_FALSE(UndoAvailable());
    RedoCommand();
    EXPECT_GE(Elements(), 5);
}

TEST_F(DxfImportCommandTest, ACancelledDialogChangesNothing)
{
    ui.OpenNames = {dir.path("room.dxf")};
    ui.OnDxfImport = [](TDxfImportChoice&) { return false; };
    ASSERT_TRUE(RunUserAction(ImportDxfCommand));
    EXPECT_EQ(Elements(), 0);
    EXPECT_FALSE(PlanModified());
    EXPECT_FALSE(UndoAvailable());
}

} // namespace
