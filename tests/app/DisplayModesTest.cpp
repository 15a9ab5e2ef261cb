// The display modes as the windows show them: the wave display, edit mode and the analysis.
#include "ProgramFixture.h"
#include "detectors/MoveDets.h"
#include "document/Marking.h"
#include "project/ExamplePlans.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

const char* const ScaleButtons[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
const char* const ToolButtons[] = {"MouseButton1", "WallButton1",  "DoorButton1", "WindowButton1",
                                   "FoursButton1", "ExpensiveBoxButton1", "MoveDetButton", "PerimButton",
                                   "CentralControlButton"};

bool scalesEnabled(const Program& p)
{
    for (const char* name : ScaleButtons)
        if (!p.find<QToolButton>(name)->isEnabled())
            return false;
    return true;
}

QStringList toolsDown(const Program& p)
{
    QStringList down;
    for (const char* name : ToolButtons)
        if (p.find<QToolButton>(name)->isChecked())
            down << name;
    return down;
}

void placeMotionDetector(const Program& p, QPoint at)
{
    p.find<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    p.click("MoveDetButton");
    p.clickCanvas(at);
}

} // namespace

class DisplayModesTest : public QObject {
    Q_OBJECT
private slots:
    void waveDisplayAndBack()
    {
        Program p;
        placeMotionDetector(p, {100, 100});
        QCOMPARE(Plan().MotionDetectorList.Size(), std::size_t(1));
        p.click("SpeedButton2");

        p.click("RunButton");
        QVERIFY(p.find<QToolButton>("RunButton")->isChecked());
        QVERIFY(!scalesEnabled(p));
        QVERIFY(toolsDown(p).isEmpty());
        QTRY_VERIFY(!WaveList.Waves.empty());
        // A click on a disabled scale button changes nothing.
        p.click("SpeedButton1");
        QCOMPARE(DrawSurface.Scale, uint8_t(2));

        p.click("StopButton");
        const std::size_t waves = WaveList.Waves.size();
        const int32_t ticks = MainForm1.TickCounter;
        QVERIFY(scalesEnabled(p));
        QVERIFY(p.find<QToolButton>("SpeedButton2")->isChecked());
        QCOMPARE(toolsDown(p), QStringList{"MouseButton1"});
        QVERIFY(!p.form->findChild<QTimer*>("RunTimer")->isActive());
        QTest::qWait(50);
        QCOMPARE(WaveList.Waves.size(), waves); // kept for the next start, and standing still
        QCOMPARE(MainForm1.TickCounter, ticks);
    }

    // On a large floor the first emission is built over many ticks, between which the window
    // answers; Escape stops it wherever the focus is, also right after a menu was used, and no
    // wave of the unfinished emission is left.
    void escapeStopsALongFirstEmission_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("canvas") << "canvas";
        QTest::newRow("after a menu") << "menu";
    }

    void escapeStopsALongFirstEmission()
    {
        QFETCH(QString, focus);
        Program p;
        PutPlan(Plan(), OfficePlan(196));
        ForEachListOrderB(Plan(), [](auto& list) { list.UnselectAll(); });
        MainForm1.WaveTickBudget = std::chrono::milliseconds(0); // a detector a tick
        p.click("RunButton");
        const TWaveAnimation& waves = MainForm1.WaveAnimation;
        QTRY_VERIFY(waves.EmissionDone() > 0.02); // the loop has turned between many ticks
        QVERIFY(waves.Emitting());

        if (focus == "canvas") {
            p.paintBox()->setFocus();
        } else {
            // A menu opened with the mouse and closed with Escape leaves the menu bar with the keys.
            QMenuBar* bar = p.form->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QVERIFY(WaveDisplayRunning(MainForm1));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : p.form.get();
        QTest::keyClick(target, Qt::Key_Escape);
        for (int turn = 0; turn < 5 && WaveDisplayRunning(MainForm1); ++turn)
            QCoreApplication::processEvents();
        QVERIFY(!WaveDisplayRunning(MainForm1));
        QVERIFY(p.find<QToolButton>("StopButton")->isChecked());
        QVERIFY(WaveList.Waves.empty());
        QVERIFY(p.ui.Errors.empty());
    }

    // A closed room with a protected object: the report, then edit mode, and the plan on screen
    // with the warning marks.
    void analysisReturnsToEditMode()
    {
        Program p;
        PutPlan(Plan(), RoomPlan());
        p.click("SpeedButton2");
        p.clickCanvas({300, 300}); // nothing there: the loaded selection is dropped
        const QImage before = p.paintBox()->Shown();
        p.click("ShowDurabBtn");
        QCOMPARE(p.ui.Reports.size(), std::size_t(1));
        QVERIFY(!p.ui.Reports[0].Edit1.empty());
        QVERIFY(p.ui.Slept >= 300);
        QVERIFY(p.find<QToolButton>("StopButton")->isChecked());
        QVERIFY(scalesEnabled(p));
        QVERIFY(p.find<QToolButton>("SpeedButton2")->isChecked());
        QCOMPARE(toolsDown(p), QStringList{"MouseButton1"});
        QVERIFY(!MarkedElements(Plan()).empty());
        QVERIFY(p.paintBox()->Shown() != before);
        QVERIFY(p.ui.Errors.empty());
    }

    // Asked to skip the pictures, at the start or half way, the run draws and waits no more and
    // reaches the same report and marks.
    void skippedPicturesGoStraightToTheReport_data()
    {
        QTest::addColumn<bool>("halfWay");
        QTest::newRow("at the start") << false;
        QTest::newRow("half way") << true;
    }

    void skippedPicturesGoStraightToTheReport()
    {
        QFETCH(bool, halfWay);
        Program p;
        PutPlan(Plan(), RoomPlan());
        QVERIFY(MainForm1.ShowAnalysisProgress);
        p.click("ShowDurabBtn");
        const int reports = p.ui.ProgressReports;
        const int slept = p.ui.Slept;
        const auto marked = MarkedElements(Plan());
        QVERIFY(slept > 2000);

        p.ui.ProgressReports = 0;
        p.ui.PicturesShown.clear();
        p.ui.Slept = 0;
        const int skipAt = halfWay ? reports / 2 : 0;
        p.ui.SkipPicturesAtProgress = skipAt;
        p.click("ShowDurabBtn");
        QCOMPARE(p.ui.ProgressReports, reports);
        for (int i = 0; i < reports; ++i)
            QCOMPARE(bool(p.ui.PicturesShown[i]), i <= skipAt);
        QVERIFY(p.ui.Slept < slept);
        if (!halfWay)
            QCOMPARE(p.ui.Slept, 0);
        QCOMPARE(p.ui.Reports.size(), std::size_t(2));
        QCOMPARE(p.ui.Reports[1].Edit1, p.ui.Reports[0].Edit1);
        QCOMPARE(p.ui.Reports[1].Edit4, p.ui.Reports[0].Edit4);
        QVERIFY(MarkedElements(Plan()) == marked);
        QVERIFY(MainForm1.ShowAnalysisProgress); // the setting stays as it was
        QVERIFY(p.find<QToolButton>("StopButton")->isChecked());
        QVERIFY(p.ui.Errors.empty());
    }

    // Stopped half way, the analysis leaves edit mode without marks or report, and says so.
    void stoppedAnalysisLeavesEditModeWithoutMarks()
    {
        Program p;
        PutPlan(Plan(), RoomPlan());
        p.click("ShowDurabBtn");
        QVERIFY(!MarkedElements(Plan()).empty());
        const int reports = p.ui.ProgressReports;
        QVERIFY(reports > 10);

        p.ui.ProgressReports = 0;
        p.ui.StopAtProgress = reports / 2;
        p.click("ShowDurabBtn");
        QCOMPARE(p.ui.ProgressReports, reports / 2 + 1);
        QCOMPARE(p.ui.Reports.size(), std::size_t(1)); // the first run's only
        QVERIFY(MarkedElements(Plan()).empty());
        QVERIFY(p.find<QToolButton>("StopButton")->isChecked());
        QVERIFY(scalesEnabled(p));
        QCOMPARE(toolsDown(p), QStringList{"MouseButton1"});
        QCOMPARE(p.find<QLabel>("StatusPanel0")->text(), QString("Анализ прерван"));
        QVERIFY(p.ui.Errors.empty());
    }
};

QTEST_MAIN(DisplayModesTest)
#include "DisplayModesTest.moc"
