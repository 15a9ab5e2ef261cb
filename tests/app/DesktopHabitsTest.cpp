// The habits a desktop user brings: F1 for help, Alt with a Latin letter for the menus, Ctrl +
// wheel to zoom around the mouse, Ctrl+0 for 1:1 and fit to window.
#include "ProgramFixture.h"
#include "document/PlanPicture.h"
#include "model/Walls.h"
#include "project/PlanBuilder.h"
#include "shell/Zoom.h"
#include "surface/DrawSurface.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

namespace {

// A wall of the palette's making with its corner 1 at (x, y), w wide and h high.
TElementData Wall(int32_t x, int32_t y, int32_t w, int32_t h) { return TPlan().Box(kindWall, {x, y}, w, h); }

void wheel(QWidget* viewport, QPoint at, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(viewport, &event);
}

// The tool button of a scale: SpeedButton1..3 for 1:1, 1:2, 1:4.
const char* scaleButton(uint8_t scale)
{
    return scale == 1 ? "SpeedButton1" : scale == 2 ? "SpeedButton2" : "SpeedButton3";
}

QPoint scrollOf(const QScrollArea* box)
{
    return {box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()};
}

// One step of a zoom sequence: a Ctrl + wheel notch (+1 in, -1 out) with the mouse at a fraction
// of the canvas, a scale button, or Ctrl+0 with the mouse there.
struct ZoomStep {
    enum { Wheel, ScaleButton, CtrlZero } Kind;
    int Value;
    QPointF At;
};
using ZoomSteps = QList<ZoomStep>;

ZoomStep wheelIn(QPointF at) { return {ZoomStep::Wheel, 1, at}; }
ZoomStep wheelOut(QPointF at) { return {ZoomStep::Wheel, -1, at}; }
ZoomStep scaleTo(int scale) { return {ZoomStep::ScaleButton, scale, {}}; }
ZoomStep ctrlZero(QPointF at) { return {ZoomStep::CtrlZero, 0, at}; }

const QPointF LowerRight(0.9, 0.9);
const QPointF InTheRoom(0.3, 0.3); // inside the room below at every scale
const QPointF UpperLeft(0.05, 0.05);

void runStep(const Program& p, const ZoomStep& step)
{
    QWidget* viewport = p.form->CanvasView()->ScrollBox1->viewport();
    const QPoint at(int(step.At.x() * viewport->width()), int(step.At.y() * viewport->height()));
    switch (step.Kind) {
    case ZoomStep::Wheel: wheel(viewport, at, 120 * step.Value, Qt::ControlModifier); break;
    case ZoomStep::ScaleButton: p.click(scaleButton(uint8_t(step.Value))); break;
    case ZoomStep::CtrlZero:
        QCursor::setPos(viewport->mapToGlobal(at));
        QTest::keyClick(p.form.get(), Qt::Key_0, Qt::ControlModifier);
        break;
    }
    QCoreApplication::processEvents(); // the canvas paints what the step uncovered
}

// The walls of a room, (60, 40) to (400, 330), as a user draws them.
const QRect Room(QPoint(60, 40), QPoint(399, 329));
void drawRoom()
{
    Plan().WallList.Add(Wall(60, 40, 340, 10));
    Plan().WallList.Add(Wall(390, 40, 10, 290));
    Plan().WallList.Add(Wall(60, 320, 340, 10));
    Plan().WallList.Add(Wall(60, 40, 10, 290));
    RedrawAll();
}

} // namespace

Q_DECLARE_METATYPE(ZoomSteps)

class DesktopHabitsTest : public QObject {
    Q_OBJECT
private slots:
    // The help library shipped beside the program (here: beside the test) opens its window.
    void f1OpensTheHelp()
    {
        Program p;
        QString title;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        poll.start(10);
        QTest::keyClick(p.form.get(), Qt::Key_F1);
        QCOMPARE(title, QString("Справка"));
    }

    void altWithALatinLetterOpensTheMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "&Файл";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << "&Правка";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "&Настройка";
        QTest::newRow("Alt+V") << int(Qt::Key_V) << "&Вид";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << "&Помощь";
    }

    void altWithALatinLetterOpensTheMenu()
    {
        QFETCH(int, key);
        QFETCH(QString, title);
        Program p;
        p.form->activateWindow();
        QTest::keyClick(p.form.get(), Qt::Key(key), Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(open);
        QCOMPARE(open->title(), title); // the Cyrillic accelerator stays
        open->close();
    }

    // Ctrl + wheel over the canvas zooms around the mouse, and so does Ctrl+0 (a delta of 0 below)
    // with the mouse there; the plain wheel only scrolls.
    void ctrlWheelZoomsAroundTheMouse()
    {
        Program p;
        Plan().WallList.Add(Wall(10, 10, 2400, 1600));
        RedrawAll();
        const QScrollArea* box = p.form->CanvasView()->ScrollBox1;
        QWidget* viewport = box->viewport();
        box->horizontalScrollBar()->setValue(1400); // far enough in that no step meets the origin
        box->verticalScrollBar()->setValue(900);
        QCOMPARE(scrollOf(box), QPoint(1400, 900));
        wheel(viewport, {50, 50}, -120, Qt::NoModifier);
        QCOMPARE(DrawSurface.Scale, uint8_t(1));

        const QPoint mouse(viewport->width() / 2, viewport->height() / 3);
        const struct {
            int Delta;
            uint8_t Scale;
        } steps[] = {{-120, 2}, {-120, 4}, {120, 2}, {120, 1}, {-120, 2}, {-120, 4}, {0, 1}};
        for (const auto& step : steps) {
            const QPoint before = scrollOf(box) + mouse;
            const int32_t x = DrawSurface.ToPlan(before.x()), y = DrawSurface.ToPlan(before.y());
            if (step.Delta != 0) {
                wheel(viewport, mouse, step.Delta, Qt::ControlModifier);
            } else {
                QCursor::setPos(viewport->mapToGlobal(mouse));
                QTest::keyClick(p.form.get(), Qt::Key_0, Qt::ControlModifier);
            }
            QCOMPARE(DrawSurface.Scale, step.Scale);
            QVERIFY(p.find<QAbstractButton>(scaleButton(step.Scale))->isChecked());
            const QPoint after = scrollOf(box) + mouse;
            for (const auto& [planBefore, planAfter] :
                 {std::pair{x, DrawSurface.ToPlan(after.x())}, std::pair{y, DrawSurface.ToPlan(after.y())}}) {
                QVERIFY2(planAfter <= planBefore && planBefore - planAfter < std::max<int>(step.Scale, 2),
                         qPrintable(QString("%1 -> %2").arg(planBefore).arg(planAfter)));
            }
        }
    }

    void fitToWindowThenCtrlZero()
    {
        Program p;
        Plan().WallList.Add(Wall(0, 0, 1500, 10));
        Plan().WallList.Add(Wall(0, 0, 10, 1200));
        p.find<QAction>("FitToWindowAction")->trigger();
        QCOMPARE(DrawSurface.Scale, uint8_t(4));
        QVERIFY(p.find<QAbstractButton>(scaleButton(4))->isChecked());
        const QRect bounds = PlanBounds(Plan());
        QVERIFY(DrawSurface.ToPixels(bounds.width()) <= p.form->CanvasView()->ScrollBox1->viewport()->width());

        QTest::keyClick(p.form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(DrawSurface.Scale, uint8_t(1));
        QVERIFY(p.find<QAbstractButton>(scaleButton(1))->isChecked());
    }

    // Whatever zooming came before, fitting shows the whole plan, centred, drawn as a fresh
    // picture of the plan draws it.
    void fitShowsTheWholePlanAfterAnyZoom_data()
    {
        QTest::addColumn<ZoomSteps>("steps");
        QTest::newRow("nothing") << ZoomSteps{};
        QTest::newRow("out, out, in at the lower right")
            << ZoomSteps{wheelOut(LowerRight), wheelOut(LowerRight), wheelIn(LowerRight)};
        QTest::newRow("out, out, in at the lower right, then Ctrl+0")
            << ZoomSteps{wheelOut(LowerRight), wheelOut(LowerRight), wheelIn(LowerRight), ctrlZero(LowerRight)};
        QTest::newRow("out, out in the room, then Ctrl+0")
            << ZoomSteps{wheelOut(InTheRoom), wheelOut(InTheRoom), ctrlZero(InTheRoom)};
        QTest::newRow("in at the lower right") << ZoomSteps{scaleTo(4), wheelIn(LowerRight), wheelIn(LowerRight)};
        QTest::newRow("1:4, then 1:1 at the upper left")
            << ZoomSteps{scaleTo(4), wheelIn(UpperLeft), wheelIn(UpperLeft)};
    }

    void fitShowsTheWholePlanAfterAnyZoom()
    {
        QFETCH(ZoomSteps, steps);
        Program p;
        drawRoom();
        QCoreApplication::processEvents();
        for (const ZoomStep& step : steps)
            runStep(p, step);
        p.find<QAction>("FitToWindowAction")->trigger();
        QCoreApplication::processEvents();

        const QScrollArea* box = p.form->CanvasView()->ScrollBox1;
        const QRect visible(scrollOf(box), box->viewport()->size());
        const uint8_t scale = DrawSurface.Scale;
        QCOMPARE(scale, uint8_t(1));
        const QRect plan(QPoint(DrawSurface.ToPixels(Room.left()), DrawSurface.ToPixels(Room.top())),
                         QPoint(DrawSurface.ToPixels(Room.right()), DrawSurface.ToPixels(Room.bottom())));
        QVERIFY2(visible.contains(plan), qPrintable(QString("%1,%2 %3x%4").arg(visible.x()).arg(visible.y())
                                                        .arg(visible.width()).arg(visible.height())));
        // What the canvas shows of the plan is the plan's whole picture.
        // As the screen has it: what scrolling kept and what was painted since.
        const QPoint corner = box->viewport()->mapTo(p.form.get(), QPoint(0, 0));
        const QImage shown = p.form->screen()
                                 ->grabWindow(p.form->winId(), corner.x(), corner.y(), visible.width(),
                                              visible.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage whole = WholePlanPicture(Plan(), 64);
        const QRect drawn = plan.adjusted(-2, -2, 2, 2);
        QCOMPARE(shown.copy(drawn.translated(-visible.topLeft())), whole.copy(drawn));
        // Centred, unless that would scroll before the origin.
        for (const auto& [planCentre, shownCentre, scroll] :
             {std::tuple{plan.center().x(), visible.center().x(), visible.x()},
              std::tuple{plan.center().y(), visible.center().y(), visible.y()}})
            QVERIFY2(std::abs(planCentre - shownCentre) <= 1 || (scroll == 0 && planCentre < shownCentre),
                     qPrintable(QString("plan centre %1, shown %2").arg(planCentre).arg(shownCentre)));

    }
};

QTEST_MAIN(DesktopHabitsTest)
#include "DesktopHabitsTest.moc"
