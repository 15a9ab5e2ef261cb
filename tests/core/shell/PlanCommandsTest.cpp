// The project commands around one plan document: questions only for a changed plan, saving to
// the plan's own file, an Open that fails and changes nothing, the recent files, undo in edit
// mode only, and Escape.
#include "app/ScriptedUi.h"
#include "core/English.h"
#include "core/editor/EditorTestSupport.h"
#include "core/project/ProjectFiles.h"

#include "project/PlanFile.h"
#include "shell/DisplayModes.h"
#include "shell/EditCommands.h"
#include "shell/MainForm.h"
#include "shell/ProjectCommands.h"
#include "shell/RecentFiles.h"

#include <functional>

namespace {

using Answer = UiServices::Answer;
const QString Question = "ask Сохранить текущий проект ? | Текущий проект не сохранен.";

class PlanCommandsTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetUiServices(&ui);
        MainForm1 = TMainForm1State{};
        MainForm1.SettingsFile = QString::fromStdString(dir.path("vornak.ini"));
        TPlanDocument other;
        other.DoorList.Add(PlacedRecord(kindDoor, 200, 200));
        other.Project.Name = "Дверь";
        SaveProject(other, doorFile);
    }
    void TearDown() override
    {
        MainForm1 = TMainForm1State{};
        EditorTest::TearDown();
    }

    static void Change() { Place(&TSelectForm::WallButton1, 100, 100); }

    ScriptedUi ui; // answers the questions and file dialogs, in place of the editor's
    ScratchDir dir;
    std::string doorFile = dir.path("door.skv");
};

struct QuestionCase {
    const char* Name;
    bool Changed;
    std::function<void(PlanCommandsTest&)> Command;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.Name; }

class QuestionTest : public PlanCommandsTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, AskedOnlyForAChangedPlan)
{
    const QuestionCase& c = GetParam();
    if (c.Changed)
        Change();
    ui.OpenNames = {doorFile};
    ui.Answers = {Answer::No};
    GetParam().Command(*this);
    EXPECT_EQ(ui.Calls.contains(Question), c.Changed) << ui.Calls.join(", ").toStdString();
}

const QuestionCase Questions[] = {
    {"NewUnchanged", false, [](auto&) { NewProjectCommand(); }},
    {"NewChanged", true, [](auto&) { NewProjectCommand(); }},
    {"OpenUnchanged", false, [](auto&) { OpenProjectCommand(); }},
    {"OpenChanged", true, [](auto&) { OpenProjectCommand(); }},
    {"CloseUnchanged", false, [](auto&) { EXPECT_TRUE(CloseQueryCommand()); }},
    {"CloseChanged", true, [](auto&) { EXPECT_TRUE(CloseQueryCommand()); }},
    {"UndoneToTheSavedState", false, [](auto&) {
         PlanCommandsTest::Change();
         UndoCommand();
         EXPECT_TRUE(CloseQueryCommand());
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, QuestionTest, testing::ValuesIn(Questions),
                         [](const auto& info) { return std::string(info.param.Name); });

// Closing a changed plan: Yes saves, and a save that did not happen keeps the program open.
TEST_F(PlanCommandsTest, CloseAnswers)
{
    struct Case {
        Answer Reply;
        bool SaveConfirmed;
        bool Closes;
        bool Saved;
    };
    const Case cases[] = {{Answer::Cancel, true, false, false},
                          {Answer::No, true, true, false},
                          {Answer::Yes, false, false, false},
                          {Answer::Yes, true, true, true}};
    for (const Case& c : cases) {
        const std::string file = dir.path("closing.skv");
        QFile::remove(QString::fromStdString(file));
        ReplacePlan(std::make_unique<TPlanDocument>());
        Change();
        ui.Answers = {c.Reply};
        ui.SaveNames = {c.SaveConfirmed ? std::optional(file) : std::nullopt};
        EXPECT_EQ(CloseQueryCommand(), c.Closes) << int(c.Reply) << c.SaveConfirmed;
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(file)), c.Saved);
        EXPECT_EQ(Plan().IsModified(), !c.Saved);
    }
}

// Save writes to the plan's own file; a plan without one goes through Save As first.
TEST_F(PlanCommandsTest, SaveUsesThePlansFile)
{
    const std::string file = dir.path("plan.skv");
    Change();
    ui.SaveNames = {file};
    SaveProjectCommand();
    EXPECT_EQ(ui.Calls, QStringList{"save Sekvor|*.SKV SKV"});
    EXPECT_EQ(Plan().FileName, file);
    EXPECT_FALSE(Plan().IsModified());
    EXPECT_EQ(CanvasCaption(), "Без имени — plan.skv");

    Place(&TSelectForm::DoorButton1, 100, 200);
    ASSERT_TRUE(Plan().IsModified());
    SaveProjectCommand();
    EXPECT_EQ(ui.Calls.size(), 1) << "no dialog the second time";
    EXPECT_FALSE(Plan().IsModified());
    TPlanDocument back;
    LoadProject(back, file);
    EXPECT_EQ(back.DoorList.Size(), 1u);
}

// A save that fails names the file and the cause; the close it was for does not happen, and the
// plan stays as it was, unsaved.
TEST_F(PlanCommandsTest, FailedSaveNamesTheFileAndKeepsThePlan)
{
    Change();
    ui.Answers = {Answer::Yes};
    ui.SaveNames = {dir.path("no/such/plan.skv")};
    EXPECT_FALSE(CloseQueryCommand());
    EXPECT_EQ(ui.Errors,
              std::vector<std::string>{"Не удалось сохранить «plan.skv»: папка не найдена (File not found)"});
    EXPECT_TRUE(Plan().IsModified());
    EXPECT_TRUE(Plan().FileName.empty());
    EXPECT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_TRUE(RecentFiles().empty());
}

struct SaveFailureCase {
    const char* Error;
    const char* Russian;
    const char* English;
};

class SaveFailureWords : public testing::TestWithParam<SaveFailureCase> {};

TEST_P(SaveFailureWords, NameTheFileAndTheCauseInTheInterfaceLanguage)
{
    const SaveFailureCase& c = GetParam();
    EXPECT_EQ(SaveFailureText("/plans/ro/plan.skv", c.Error), c.Russian);
    TEnglish language;
    EXPECT_EQ(SaveFailureText("/plans/ro/plan.skv", c.Error), c.English);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SaveFailureWords,
    testing::Values(
        // A read-only folder.
        SaveFailureCase{"File access denied",
                        "Не удалось сохранить «plan.skv»: нет права записи в папку или файл (File access denied)",
                        "Could not save “plan.skv”: no permission to write to the folder or the file (File access denied)"},
        SaveFailureCase{"Disk full", "Не удалось сохранить «plan.skv»: диск заполнен (Disk full)",
                        "Could not save “plan.skv”: the disk is full (Disk full)"},
        // What is wrong with the plan itself is told as it is.
        SaveFailureCase{"Range check error", "Не удалось сохранить «plan.skv»: Range check error",
                        "Could not save “plan.skv”: Range check error"}));

// A good Open replaces the plan and starts a fresh history; the file joins the recent files.
TEST_F(PlanCommandsTest, OpenStartsAFreshHistory)
{
    Change();
    ui.Answers = {Answer::No};
    OpenProjectFileCommand(doorFile);
    EXPECT_EQ(Plan().DoorList.Size(), 1u);
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_FALSE(Plan().CanUndo());
    EXPECT_FALSE(Plan().IsModified());
    EXPECT_EQ(CanvasCaption(), "Дверь — door.skv");
    EXPECT_EQ(RecentFiles(), std::vector<std::string>{QFileInfo(QString::fromStdString(doorFile)).absoluteFilePath().toStdString()});
}

TEST_F(PlanCommandsTest, NewStartsAFreshHistory)
{
    Change();
    ui.Answers = {Answer::No};
    NewProjectCommand();
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_FALSE(Plan().CanUndo());
    EXPECT_FALSE(Plan().IsModified());
    EXPECT_EQ(CanvasCaption(), "Без имени");
}

// An Open that fails leaves the plan, its history and its file; the step before it can still be
// undone.
TEST_F(PlanCommandsTest, UndoAcrossAFailedOpen)
{
    Change();
    const std::string bad = dir.path("notes.skv");
    WriteAll(bad, FileBytes{'h', 'e', 'l', 'l', 'o'});
    ui.Answers = {Answer::No};
    OpenProjectFileCommand(bad);
    ASSERT_EQ(ui.Errors,
              std::vector<std::string>{
                  "Не удалось открыть «notes.skv»: файл повреждён или не является проектом (Read beyond end of file)"});
    EXPECT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_EQ(Plan().UndoText(), StepPlace);
    UndoCommand();
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_TRUE(RecentFiles().empty());
}

TEST_F(PlanCommandsTest, RecentFilesKeepTheNewestEightOnce)
{
    for (int i = 0; i < 10; ++i)
        AddRecentFile("/plans/" + std::to_string(i) + ".skv");
    AddRecentFile("/plans/5.skv");
    const std::vector<std::string> files = RecentFiles();
    ASSERT_EQ(files.size(), 8u);
    EXPECT_EQ(files.front(), "/plans/5.skv");
    EXPECT_EQ(files[1], "/plans/9.skv");
    EXPECT_EQ(std::ranges::count(files, std::string("/plans/5.skv")), 1);
}

// Undo belongs to edit mode: not during the wave display, nor with a button held on the plan.
TEST_F(PlanCommandsTest, UndoOnlyInEditMode)
{
    Change();
    ASSERT_TRUE(UndoAvailable());
    EXPECT_EQ(UndoMenuText(), "Отменить: размещение");
    WaveDisplayCommand();
    EXPECT_FALSE(UndoAvailable());
    EXPECT_EQ(UndoMenuText(), "Отменить");
    UndoCommand();
    EXPECT_EQ(Plan().WallList.Size(), 1u);
    EditModeCommand();
    MouseDown(TMouseButton::Left, 400, 400);
    EXPECT_FALSE(UndoAvailable());
    MouseUp(TMouseButton::Left, 400, 400);
    UndoCommand();
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_EQ(RedoMenuText(), "Повторить: размещение");
}

TEST_F(PlanCommandsTest, EscapeGivesUpThePlacingToolAndStopsTheWaveDisplay)
{
    SelectForm.DoorButton1.Click();
    ASSERT_EQ(SelectForm.DownPlacingKind(), kindDoor);
    EscapeCommand();
    EXPECT_EQ(SelectForm.DownPlacingKind(), 0);
    EXPECT_TRUE(SelectForm.EditToolDown());
    Click(300, 300);
    EXPECT_TRUE(Plan().DoorList.Empty()) << "the click after Escape places nothing";

    WaveDisplayCommand();
    ASSERT_TRUE(WaveDisplayRunning(MainForm1));
    EscapeCommand();
    EXPECT_FALSE(WaveDisplayRunning(MainForm1));
    EXPECT_EQ(MainForm1.ModeButtonDown, TModeButton::StopButton);
}

} // namespace
