// New, open and save as, from the main window's buttons: the question, the file dialogs, what is
// saved, cleared and loaded, and the current folder.
#include "ProgramFixture.h"
#include "model/Doors.h"
#include "model/Walls.h"
#include "document/PlanLists.h"
#include "project/PlanFile.h"

#include <QAction>

#include <QDir>
#include <QFileInfo>

using Answer = UiServices::Answer;
Q_DECLARE_METATYPE(UiServices::Answer)
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

const QString Question = "ask Сохранить текущий проект ? | Текущий проект не сохранен.";
const QString SaveDialog = "save Sekvor|*.SKV SKV";
const QString OpenDialog = "open Sekvor|*.SKV skv";

// Records of every element in the lists, kind by kind.
std::vector<TElementData> planRecords()
{
    std::vector<TElementData> records;
    ForEachListOrderB(Plan(), [&](auto& list) { list.ForEach([&](const auto& e) { records.push_back(e.Data); }); });
    return records;
}

// A plan of two walls with their own strengths and a door, drawn with the palette.
void drawPlan(const Program& p)
{
    for (auto [at, strength] : {std::pair{QPoint(50, 50), 90}, std::pair{QPoint(50, 120), 40}}) {
        SelectForm.WallDurability.SetValue(strength);
        p.click("WallButton1");
        p.clickCanvas(at);
    }
    p.click("DoorButton1");
    p.clickCanvas({150, 50});
}

// A file with one door, written by the program itself.
QString doorFile(const QString& folder)
{
    const QString name = folder + "/door.skv";
    TElementData door;
    door.Kind = kindDoor;
    door.setCorner(1, 200, 200), door.setCorner(2, 240, 200), door.setCorner(3, 240, 210), door.setCorner(4, 200, 210);
    TPlanDocument plan;
    plan.DoorList.Add(door);
    plan.Project.Name = "Дверь";
    SaveProject(plan, name.toStdString());
    return name;
}

} // namespace

class ProjectCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { startFolder_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(startFolder_); }

    void newProject_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveConfirmed");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("cancel") << Answer::Cancel << true << QStringList{Question} << false << false;
        QTest::newRow("yes, save dialog cancelled")
            << Answer::Yes << false << QStringList{Question, SaveDialog} << false << false;
        QTest::newRow("yes, saved") << Answer::Yes << true << QStringList{Question, SaveDialog, "parameters"} << true
                                    << true;
        QTest::newRow("no") << Answer::No << true << QStringList{Question, "parameters"} << false << true;
    }

    void newProject()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, saveConfirmed);
        QFETCH(QStringList, calls);
        QFETCH(bool, saved);
        QFETCH(bool, cleared);
        Program p;
        drawPlan(p);
        Plan().Project.Name = "Склад";
        Plan().Project.FloorDurab = 12;
        const auto plan = planRecords();
        const QString file = p.run.dir.filePath("old.skv");
        p.ui.Answers = {answer};
        p.ui.SaveNames = {saveConfirmed ? std::optional(file.toStdString()) : std::nullopt};

        p.click("NewButton1");
        QCOMPARE(p.ui.Calls, calls);
        QCOMPARE(QFileInfo::exists(file), saved);
        QCOMPARE(planRecords().empty(), cleared);
        if (!cleared)
            QVERIFY(planRecords() == plan);
        // Reset to the defaults only on the way to the parameters dialog; the caption stays
        // until that dialog is confirmed.
        QCOMPARE(Plan().Project.Name, std::string(cleared ? DefaultProjectName : "Склад"));
        QCOMPARE(int(Plan().Project.FloorDurab), cleared ? 90 : 12);
        QVERIFY(p.ui.Captions.empty());
        // The parameters dialog was cancelled: the new plan's title is the default name, unmarked.
        if (cleared)
            QCOMPARE(ShownTitle(p.form->CanvasWindow()), QString("Без имени"));
        QVERIFY(p.ui.Errors.empty());
    }

    void openProject_data()
    {
        QTest::addColumn<bool>("fileChosen");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveConfirmed");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("open dialog cancelled") << false << Answer::Yes << true << QStringList{OpenDialog} << false
                                               << false;
        QTest::newRow("cancel") << true << Answer::Cancel << true << QStringList{OpenDialog, Question} << false
                                << false;
        QTest::newRow("yes, save dialog cancelled")
            << true << Answer::Yes << false << QStringList{OpenDialog, Question, SaveDialog} << false << false;
        QTest::newRow("yes, saved") << true << Answer::Yes << true << QStringList{OpenDialog, Question, SaveDialog}
                                    << true << true;
        QTest::newRow("no") << true << Answer::No << true << QStringList{OpenDialog, Question} << false << true;
    }

    void openProject()
    {
        QFETCH(bool, fileChosen);
        QFETCH(Answer, answer);
        QFETCH(bool, saveConfirmed);
        QFETCH(QStringList, calls);
        QFETCH(bool, saved);
        QFETCH(bool, loaded);
        Program p;
        QDir(p.run.dir.path()).mkpath("a");
        QDir(p.run.dir.path()).mkpath("b");
        const QString toOpen = doorFile(p.run.dir.filePath("a"));
        const QString toSave = p.run.dir.filePath("b/old.skv");
        drawPlan(p);
        const auto plan = planRecords();
        QDir::setCurrent(p.run.dir.path());
        p.ui.OpenNames = {fileChosen ? std::optional(toOpen.toStdString()) : std::nullopt};
        p.ui.Answers = {answer};
        p.ui.SaveNames = {saveConfirmed ? std::optional(toSave.toStdString()) : std::nullopt};

        p.click("LoadButton1");
        QCOMPARE(p.ui.Calls, calls);
        QCOMPARE(QFileInfo::exists(toSave), saved);
        if (loaded) {
            QCOMPARE(Plan().DoorList.Size(), std::size_t(1));
            QVERIFY(Plan().WallList.Empty());
            QCOMPARE(ShownTitle(p.form->CanvasWindow()), QString("Дверь — door.skv"));
        } else {
            QVERIFY(planRecords() == plan);
            QCOMPARE(ShownTitle(p.form->CanvasWindow()), QString("Без имени*"));
        }
        // The dialogs moved the current folder; the command puts it back.
        QCOMPARE(QDir::currentPath(), QDir(p.run.dir.path()).canonicalPath());
        QVERIFY(p.ui.Errors.empty());
    }

    // A file that cannot be opened changes nothing: the plan, its title, its history and the
    // current folder stay; the message names the file and the cause.
    void openMissingFile()
    {
        Program p;
        drawPlan(p);
        const auto plan = planRecords();
        QDir(p.run.dir.path()).mkpath("a");
        QDir::setCurrent(p.run.dir.path());
        p.ui.OpenNames = {p.run.dir.filePath("a/gone.skv").toStdString()};
        p.ui.Answers = {Answer::No};
        p.click("LoadButton1");
        QCOMPARE(p.ui.Errors, std::vector<std::string>{"Не удалось открыть «gone.skv»: файл не найден (File not found)"});
        QVERIFY(planRecords() == plan);
        QCOMPARE(ShownTitle(p.form->CanvasWindow()), QString("Без имени*"));
        QCOMPARE(QString::fromStdString(Plan().UndoText()), QString("размещение"));
        QCOMPARE(QDir::currentPath(), QDir(p.run.dir.path()).canonicalPath());
        QVERIFY(p.find<QToolButton>("StopButton")->isChecked());
    }

    // Save as, then open: the same plan, element by element, and the project record.
    void saveThenOpenGivesThePlanBack()
    {
        Program p;
        drawPlan(p);
        Plan().Project.Name = "Архив";
        Plan().Project.CeilDurab = 33;
        const auto plan = planRecords();
        const QString file = p.run.dir.filePath("plan.skv");
        QDir::setCurrent(p.run.dir.path());
        p.ui.SaveNames = {file.toStdString()};
        p.click("SaveButton");
        QCOMPARE(p.ui.Calls, QStringList{SaveDialog});
        QVERIFY(QFileInfo::exists(file));

        p.clickCanvas({300, 300});
        QTest::keyClick(p.paintBox(), Qt::Key_Delete); // nothing selected: nothing deleted
        p.click("FoursButton1");
        p.clickCanvas({300, 300});
        Plan().Project = TProjectInfo{};
        p.ui.OpenNames = {file.toStdString()};
        p.ui.Answers = {Answer::No};
        p.click("LoadButton1");
        QVERIFY(planRecords() == plan);
        QCOMPARE(Plan().Project.Name, std::string("Архив"));
        QCOMPARE(int(Plan().Project.CeilDurab), 33);
        QCOMPARE(ShownTitle(p.form->CanvasWindow()), QString("Архив — plan.skv"));
        QVERIFY(p.ui.Errors.empty());
    }

    // The Edit menu names the step it would undo, undoes it, and the title loses its mark.
    void editMenuUndoesAndRedoes()
    {
        Program p;
        auto* undo = p.form->findChild<QAction*>("UndoAction");
        auto* redo = p.form->findChild<QAction*>("RedoAction");
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QString("Отменить"));
        drawPlan(p);
        QCOMPARE(undo->text(), QString("Отменить: размещение"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(ShownTitle(p.form->CanvasWindow()), QString("Без имени*"));
        for (int i = 0; i < 3; ++i)
            undo->trigger();
        QVERIFY(planRecords().empty());
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), QString("Повторить: размещение"));
        QCOMPARE(ShownTitle(p.form->CanvasWindow()), QString("Без имени"));
        QVERIFY(redo->shortcuts().contains(QKeySequence("Ctrl+Y")));
        redo->trigger();
        QCOMPARE(Plan().WallList.Size(), std::size_t(1));

        // No undo while the wave display runs.
        p.click("RunButton");
        QVERIFY(!undo->isEnabled());
        undo->trigger();
        QCOMPARE(Plan().WallList.Size(), std::size_t(1));
        p.click("StopButton");
        QVERIFY(undo->isEnabled());
    }

    // An opened plan shows nothing selected, so one Delete cannot take all of it.
    void openedPlanHasNothingSelected()
    {
        Program p;
        const QString file = doorFile(p.run.dir.path());
        p.ui.OpenNames = {file.toStdString()};
        p.click("LoadButton1");
        QCOMPARE(Plan().DoorList.Size(), std::size_t(1));
        QVERIFY(!Plan().DoorList.Find(1)->Selected);
        QTest::keyClick(p.paintBox(), Qt::Key_Delete);
        QCOMPARE(Plan().DoorList.Size(), std::size_t(1));
    }

private:
    QString startFolder_;
};

QTEST_MAIN(ProjectCommandsTest)
#include "ProjectCommandsTest.moc"
