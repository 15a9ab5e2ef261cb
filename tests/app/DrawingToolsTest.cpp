// The sample room drawn with the drawing tools through real mouse and key events on the window,
// in few user actions, and the far scales of the wheel.
#include "ProgramFixture.h"

#include "analysis/Pipeline.h"
#include "check/PlanCheck.h"
#include "project/PlanBuilder.h"
#include "surface/DrawSurface.h"

#include <QApplication>
#include <QButtonGroup>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

namespace {

// What the analysis makes of a plan, and its elements' corners kind by kind in plan order.
struct TOutcome {
    uint8_t System = 0;
    std::vector<uint8_t> Targets;
    std::vector<std::vector<std::array<TPlanPoint, 4>>> Corners;
    bool operator==(const TOutcome&) const = default;
};

TOutcome OutcomeOf(TPlanLists& plan)
{
    TOutcome o;
    TAnalys s;
    ResetAnalysis(s, plan);
    o.System = RunAnalysis(s, plan, false, &o.Targets);
    ForEachListOrderA(plan, [&](const auto& list) {
        std::vector<std::array<TPlanPoint, 4>> corners;
        list.ForEach([&](const auto& e) { corners.push_back({e.Corner(1), e.Corner(2), e.Corner(3), e.Corner(4)}); });
        std::ranges::sort(corners, [](const auto& a, const auto& b) {
            return std::tuple(a[0].X, a[0].Y, a[1].X, a[1].Y) < std::tuple(b[0].X, b[0].Y, b[1].X, b[1].Y);
        });
        o.Corners.push_back(corners);
    });
    return o;
}

// The room the test draws, built in code: four sides round (40, 40)-(440, 340), the window and
// the door cut into them, a protected object, a control unit and two motion detectors.
TPlan SampleRoom()
{
    TPlan p;
    p.Strip(kindWall, {40, 40}, {200, 40});
    p.Strip(kindWindow, {200, 40}, {240, 40});
    p.Strip(kindWall, {240, 40}, {440, 40});
    p.Strip(kindWall, {440, 40}, {440, 340});
    p.Strip(kindWall, {440, 340}, {260, 340});
    p.Strip(kindDoor, {220, 330}, {260, 330});
    p.Strip(kindWall, {220, 340}, {40, 340});
    p.Strip(kindWall, {40, 340}, {40, 40});
    p.Box(kindProtectedObject, {300, 180});
    p.Box(kindControlUnit, {60, 300});
    p.Strip(kindMotionDetector, {60, 180}, {100, 180});
    p.Strip(kindMotionDetector, {60, 60}, {100, 60});
    return p;
}

// Every user action goes through here and is counted: a press and release, or a key press.
class Actions {
public:
    explicit Actions(Program& p) : p_(p) {}

    // A tool taken from the palette and let go on the plan at (x, y).
    void drop(const char* tool, TPlanPoint at)
    {
        auto* button = p_.find<QToolButton>(tool);
        const QPoint global = p_.paintBox()->mapToGlobal(QPoint(at.X, at.Y));
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        // The button holds the mouse until the release, wherever that is.
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->mapFromGlobal(global));
        ++count;
    }
    void click(TPlanPoint at)
    {
        p_.moveOnCanvas({at.X, at.Y});
        p_.clickCanvas({at.X, at.Y});
        ++count;
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(p_.form->CanvasView(), k);
        ++count;
    }
    void tab(int index)
    {
        auto* bar = p_.find<QTabWidget>("TabbedNotebook1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ++count;
    }

    int count = 0;

private:
    Program& p_;
};

void wheel(QWidget* viewport, QPoint at, int delta)
{
    QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class DrawingToolsTest : public QObject {
    Q_OBJECT
private slots:
    void theSampleRoomInAtMostTwelveActions()
    {
        Program p;
        Actions a(p);
        // Four walls as one outline: the tool dropped on the first corner, three more, Enter.
        a.drop("RoomOutlineButton", {42, 43});
        a.click({443, 41});
        a.click({441, 346});
        a.click({40, 342});
        a.key(Qt::Key_Return);
        QCOMPARE(Plan().WallList.Size(), std::size_t(4));
        // The window and the door, each cut into its wall as it is placed.
        a.drop("WindowButton1", {203, 44});
        a.drop("DoorButton1", {222, 333});
        a.drop("ExpensiveBoxButton1", {305, 185});
        a.tab(1);
        a.drop("CentralControlButton", {62, 305});
        a.drop("MoveDetButton", {61, 181});
        a.drop("MoveDetButton", {63, 62});

        qInfo("the sample room took %d user actions", a.count);
        QVERIFY2(a.count <= 12, qPrintable(QString::number(a.count)));
        QVERIFY(CheckPlan(Plan()).empty());
        auto built = std::make_unique<TPlanDocument>();
        PutPlan(*built, SampleRoom());
        const TOutcome drawn = OutcomeOf(Plan()), expected = OutcomeOf(*built);
        QCOMPARE(drawn.Corners, expected.Corners);
        QCOMPARE(drawn.Targets, expected.Targets);
        QCOMPARE(drawn.System, expected.System);
        // The outline was one step; the undo history holds one step per action that changed the plan.
        int steps = 0;
        while (Plan().CanUndo()) {
            Plan().Undo();
            ++steps;
        }
        QCOMPARE(steps, 7);
    }

    // The wheel goes on past 1:4 to 1:8 and 1:16; no scale button stands for those.
    void ctrlWheelReachesTheFarScales()
    {
        Program p;
        QWidget* viewport = p.form->CanvasView()->ScrollBox1->viewport();
        for (const uint8_t scale : {2, 4, 8, 16, 16}) {
            wheel(viewport, {50, 50}, -120);
            QCOMPARE(DrawSurface.Scale, scale);
        }
        for (const char* button : {"SpeedButton1", "SpeedButton2", "SpeedButton3"})
            QVERIFY(!p.find<QAbstractButton>(button)->isChecked());
        p.click("SpeedButton1");
        QCOMPARE(DrawSurface.Scale, uint8_t(1));
        QVERIFY(p.find<QAbstractButton>("SpeedButton1")->isChecked());
    }
};

QTEST_MAIN(DrawingToolsTest)
#include "DrawingToolsTest.moc"
