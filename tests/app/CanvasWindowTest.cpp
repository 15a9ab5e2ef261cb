// The canvas window: mouse and keys reach the editor in plan units, the status line, the
// palette and the tool bars follow every event, the surface's life ends with the window.
#include "ProgramFixture.h"
#include "model/Doors.h"
#include "model/Walls.h"
#include "shell/MainForm.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

const QString WallAt90 = "Стена: сталь. Прочность: 90% ";

// A wall placed with the palette at the pixel, at scale 1:1: from there 40 × 10.
void placeWall(const Program& p, QPoint at)
{
    p.click("WallButton1");
    p.clickCanvas(at);
}

const TWall1& onlyWall()
{
    return *Plan().WallList.Elements().begin();
}

} // namespace

class CanvasWindowTest : public QObject {
    Q_OBJECT
private slots:
    void wallFromThePalette()
    {
        Program p;
        placeWall(p, {52, 57});
        QCOMPARE(Plan().WallList.Size(), std::size_t(1));
        const TWall1& wall = onlyWall();
        QCOMPARE(wall.Corner(1), (TPlanPoint{50, 50})); // snapped to the grid
        QCOMPARE(wall.Corner(3), (TPlanPoint{90, 60}));
        // Placing gives the edit tool back, in the state and on screen.
        QVERIFY(SelectForm.MouseButton1.Down);
        QVERIFY(p.find<QToolButton>("MouseButton1")->isChecked());
        QVERIFY(!p.find<QToolButton>("WallButton1")->isChecked());
        QCOMPARE(p.find<QStackedWidget>("TabbedNotebook2")->currentIndex(), 0);

        p.moveOnCanvas({70, 55});
        QCOMPARE(p.statusText(), WallAt90);
        p.moveOnCanvas({150, 150});
        QCOMPARE(p.statusText(), QString());
        // The plan on screen shows the wall, once unselected, in its colour (black at the start).
        QCOMPARE(p.paintBox()->Shown().pixelColor(70, 55), QColor(Qt::white));
        p.clickCanvas({200, 200});
        QCOMPARE(p.paintBox()->Shown().pixelColor(70, 55), QColor(Qt::black));
    }

    void pixelsBecomePlanUnits_data()
    {
        QTest::addColumn<QString>("scaleButton");
        QTest::addColumn<QPoint>("plan");
        QTest::newRow("1:1") << "SpeedButton1" << QPoint(25, 17);
        QTest::newRow("1:2") << "SpeedButton2" << QPoint(50, 34);
        QTest::newRow("1:4") << "SpeedButton3" << QPoint(100, 68);
    }

    // A press on empty plan with the edit tool starts the rubber band where the editor got it.
    void pixelsBecomePlanUnits()
    {
        QFETCH(QString, scaleButton);
        QFETCH(QPoint, plan);
        Program p;
        p.click(scaleButton.toLatin1().constData());
        QTest::mousePress(p.paintBox(), Qt::LeftButton, {}, {25, 17});
        QCOMPARE(Session().Press.BandRect.X1, plan.x());
        QCOMPARE(Session().Press.BandRect.Y1, plan.y());
        QVERIFY(Session().Press.BandActive);
        QTest::mouseRelease(p.paintBox(), Qt::LeftButton, {}, {25, 17});
        QVERIFY(!Session().Press.BandActive);
    }

    void keysReachTheEditor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("shiftHeld");
        QTest::addColumn<bool>("ctrlHeld");
        QTest::addColumn<bool>("wallDeleted");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << false << false << true;
        // A modifier key counts itself, whatever the platform reports with its own press.
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << 0 << true << false << false;
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << false << true << false;
        // Shift goes down first and counts; Ctrl with it is no modifier set the editor knows.
        QTest::newRow("Shift, then Ctrl") << int(Qt::Key_Control) << int(Qt::ShiftModifier) << true << false << false;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true << false << true;
    }

    void keysReachTheEditor()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, shiftHeld);
        QFETCH(bool, ctrlHeld);
        QFETCH(bool, wallDeleted);
        Program p;
        placeWall(p, {52, 57}); // placed, and selected by the click
        QTest::keyPress(p.paintBox(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Editor.ShiftHeld, shiftHeld);
        QCOMPARE(Editor.CtrlHeld, ctrlHeld);
        QCOMPARE(Plan().WallList.Empty(), wallDeleted);
        QTest::keyRelease(p.paintBox(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!Editor.ShiftHeld && !Editor.CtrlHeld);
    }

    void pagesFollowTheSelectionAndApplyOnTheNextPress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("arrowSteps");
        QTest::addColumn<int>("strength");
        QTest::newRow("typed") << "55" << 0 << 55;
        QTest::newRow("typed beyond the range") << "150" << 0 << 100;
        QTest::newRow("typed past the character limit") << "1234" << 0 << 100; // "123", clamped
        QTest::newRow("arrows") << "" << -3 << 87;
    }

    void pagesFollowTheSelectionAndApplyOnTheNextPress()
    {
        QFETCH(QString, typed);
        QFETCH(int, arrowSteps);
        QFETCH(int, strength);
        Program p;
        placeWall(p, {50, 50});
        p.clickCanvas({200, 200}); // nothing there: the wall is unselected
        p.click("DoorButton1");     // another page on show
        p.click("MouseButton1");
        p.clickCanvas({70, 55});
        QCOMPARE(p.find<QStackedWidget>("TabbedNotebook2")->currentIndex(), 1);
        auto* durability = p.find<QSpinBox>("WallDurability");
        QCOMPARE(durability->value(), 90);
        QVERIFY(durability->isVisible());

        durability->setFocus();
        if (!typed.isEmpty()) {
            durability->selectAll();
            QTest::keyClicks(durability, typed);
        }
        if (arrowSteps)
            durability->stepBy(arrowSteps);
        // Until the next press the wall keeps its values.
        QCOMPARE(int(onlyWall().Data.Strength), 90);
        p.clickCanvas({200, 200});
        QCOMPARE(int(onlyWall().Data.Strength), strength);
        p.moveOnCanvas({70, 55});
        QCOMPARE(p.statusText(), QString("Стена: сталь. Прочность: %1% ").arg(strength));
        QCOMPARE(durability->value(), strength);
    }

    // The surface grows with the visible area and the paint box with it, so the scroll box
    // can always reach the whole plan.
    void surfaceFollowsTheVisibleArea()
    {
        Program p;
        QTRY_VERIFY(DrawSurface.PixelWidth >= p.form->CanvasView()->ScrollBox1->width());
        p.form->CanvasWindow()->resize(470, 440);
        const QScrollArea* box = p.form->CanvasView()->ScrollBox1;
        QTRY_VERIFY(DrawSurface.PixelHeight >= box->height());
        QCOMPARE(p.paintBox()->size(), QSize(DrawSurface.PixelWidth, DrawSurface.PixelHeight));
    }

    // While the waves run, a paint shows the last animation frame: an element that appeared
    // in the lists meanwhile is not drawn from them.
    void paintDuringTheWaveDisplayShowsTheLastFrame()
    {
        Program p;
        p.click("RunButton");
        p.form->findChild<QTimer*>("RunTimer")->stop(); // no tick presents meanwhile
        const QImage frame = p.paintBox()->Shown();
        TElementData door;
        door.Kind = kindDoor;
        door.setCorner(1, 50, 50), door.setCorner(2, 90, 50), door.setCorner(3, 90, 60), door.setCorner(4, 50, 60);
        Plan().DoorList.Add(door);
        p.paintBox()->repaint();
        QCOMPARE(p.paintBox()->Shown(), frame);
        MainForm1.RunTimer.Enabled = false; // as in edit mode: a paint redraws the plan
        p.paintBox()->repaint();
        QVERIFY(p.paintBox()->Shown() != frame);
    }

    void closingDuringTheWaveDisplay()
    {
        Program p;
        placeWall(p, {50, 50});
        p.click("RunButton");
        auto* runTimer = p.form->findChild<QTimer*>("RunTimer");
        QVERIFY(runTimer->isActive());
        QTRY_VERIFY(MainForm1.TickCounter > 0 && MainForm1.TickCounter < 10000); // it ticks
        p.ui.Answers = {UiServices::Answer::No}; // the wall is not saved
        QVERIFY(p.form->close());
        QVERIFY(!runTimer->isActive());
        QVERIFY(!DrawSurface.Alive());
        QVERIFY(DrawSurface.View == nullptr);
        QVERIFY(Plan().WallList.Empty());
        const int32_t ticks = MainForm1.TickCounter;
        QTest::qWait(60);
        QCOMPARE(MainForm1.TickCounter, ticks);
        QVERIFY(p.ui.Errors.empty());
    }
};

QTEST_MAIN(CanvasWindowTest)
#include "CanvasWindowTest.moc"
