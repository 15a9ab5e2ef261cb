// The habits a desktop user brings: F1 for help, Alt with a Latin letter for the menus, Ctrl +
// wheel to zoom around the mouse, Ctrl+0 for 1:1 and fit to window.
#include "ProgramFixture.h"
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

} // namespace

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

    // Ctrl + wheel over the canvas zooms around the mouse; the plain wheel only scrolls.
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
        } steps[] = {{-120, 2}, {-120, 4}, {120, 2}, {120, 1}};
        for (const auto& step : steps) {
            const QPoint before = scrollOf(box) + mouse;
            const int32_t x = DrawSurface.ToPlan(before.x()), y = DrawSurface.ToPlan(before.y());
            wheel(viewport, mouse, step.Delta, Qt::ControlModifier);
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
        const QSize reach = PlanReach(Plan());
        QVERIFY(DrawSurface.ToPixels(reach.width()) <= p.form->CanvasView()->ScrollBox1->viewport()->width());

        QTest::keyClick(p.form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(DrawSurface.Scale, uint8_t(1));
        QVERIFY(p.find<QAbstractButton>(scaleButton(1))->isChecked());
    }
};

QTEST_MAIN(DesktopHabitsTest)
#include "DesktopHabitsTest.moc"
