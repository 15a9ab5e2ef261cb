// A seeded monkey: thousands of random clicks, drags, right clicks and keys over the canvas,
// the palette and the tool bars, with every modal question answered by the script. The program
// must stay up, and the plan it saves at the end must load back as it was.
#include "ProgramFixture.h"
#include "document/PlanLists.h"
#include "project/PlanFile.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabBar>
#include <QToolBar>

#include <random>

namespace {

// Kind, record and description of every element in file order: what a save keeps.
using PlanRecords = std::vector<std::tuple<uint8_t, TElementData::Bytes, std::string>>;

PlanRecords RecordsOfPlan(const TPlanLists& plan)
{
    PlanRecords all;
    ForEachListOrderB(plan, [&](const auto& list) {
        list.ForEach([&](const auto& e) { all.emplace_back(list.KindCode, e.Data.toBytes(), e.Description); });
    });
    return all;
}

class Monkey {
public:
    // Questions (save the changes?) get random answers, so a new project now and then
    // starts the plan afresh.
    Monkey(Program& p, unsigned seed) : p_(p), random_(seed)
    {
        const UiServices::Answer answers[] = {UiServices::Answer::Yes, UiServices::Answer::No,
                                              UiServices::Answer::Cancel};
        for (int i = 0; i < 5000; ++i)
            p.ui.Answers.push_back(answers[pick(3)]);
    }

    void Act()
    {
        const int what = pick(100);
        if (what < 50)
            onCanvas();
        else if (what < 83)
            onPalette();
        else if (what < 87)
            onToolBar();
        else
            keys();
        QCoreApplication::processEvents();
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T>
    T* pickFrom(const QList<T*>& list) { return list.isEmpty() ? nullptr : list[pick(static_cast<int>(list.size()))]; }

    QPoint pointIn(const QRect& r) { return {r.left() + pick(r.width()), r.top() + pick(r.height())}; }
    // Where the canvas is visible: the paint box within its scroll area.
    QPoint canvasPoint() { return pointIn(p_.paintBox()->visibleRegion().boundingRect()); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers mods)
    {
        QWidget* box = p_.paintBox();
        QMouseEvent e(type, at, box->mapToGlobal(at), button, held, mods);
        QApplication::sendEvent(box, &e);
    }

    void onCanvas()
    {
        const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
        const Qt::KeyboardModifiers mod = mods[pick(4)];
        const Qt::MouseButton button = pick(5) == 0 ? Qt::RightButton : Qt::LeftButton;
        const QPoint from = canvasPoint();
        switch (pick(3)) {
        case 0: // a click
            mouse(QEvent::MouseButtonPress, from, button, button, mod);
            mouse(QEvent::MouseButtonRelease, from, button, Qt::NoButton, mod);
            break;
        case 1: { // a drag in a few steps
            mouse(QEvent::MouseButtonPress, from, button, button, mod);
            const QPoint to = canvasPoint();
            for (int step = 1; step <= 4; ++step)
                mouse(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, button, mod);
            mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, mod);
            break;
        }
        default:
            mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, mod);
        }
    }

    // Buttons are clicked; choice lists and spin boxes are stepped with keys, so that no
    // pop-up list stays open.
    void onPalette()
    {
        QList<QWidget*> live;
        for (QWidget* w : p_.find("SelectForm")->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() &&
                (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                 qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTabBar*>(w)))
                live << w;
        QWidget* w = pickFrom(live);
        if (!w)
            return;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            const Qt::Key steps[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
            QTest::keyClick(w, steps[pick(4)]);
        } else {
            QTest::mouseClick(w, Qt::LeftButton, {}, pointIn(w->rect()));
        }
    }

    // Every tool bar button but help, whose guide is a modal window of its own library, and the
    // analysis, which takes seconds on the dense plans a monkey draws and is run at fixed points.
    void onToolBar()
    {
        QList<QAbstractButton*> buttons;
        for (const char* bar : {"ToolBar1", "ToolBar2", "ToolBar3"})
            for (QAbstractButton* b : p_.find<QToolBar>(bar)->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->objectName() != "ToolButton5" && b->objectName() != "ShowDurabBtn")
                    buttons << b;
        if (QAbstractButton* b = pickFrom(buttons))
            QTest::mouseClick(b, Qt::LeftButton);
    }

    // Keys the canvas window handles, Ctrl among them; no Alt, no function keys, so no menu
    // and no window command is reached.
    void keys()
    {
        const Qt::Key keys[] = {Qt::Key_Delete, Qt::Key_Control, Qt::Key_Shift, Qt::Key_Escape, Qt::Key_Return,
                                Qt::Key_Space,  Qt::Key_Left,    Qt::Key_Up,    Qt::Key_A,      Qt::Key_1};
        QWidget* canvas = p_.find("ShowForm1");
        const Qt::Key key = keys[pick(10)];
        if (pick(2) == 0) {
            QTest::keyClick(canvas, key);
        } else { // held across the next events, as a user keeps Ctrl down while clicking
            if (pick(2) == 0)
                QTest::keyPress(canvas, key);
            else
                QTest::keyRelease(canvas, key);
        }
    }

    const Program& p_;
    std::mt19937 random_;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomEvents_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 2026") << 2026u;
    }

    void randomEvents()
    {
        QFETCH(unsigned, seed);
        Program p;
        // The analysis runs with and without its pictures, the fast way most of the time.
        MainForm1.ShowAnalysisProgress = false;
        Monkey monkey(p, seed);
        for (int event = 1; event <= 2000; ++event) {
            monkey.Act();
            if (event % 500 == 0) {
                MainForm1.ShowAnalysisProgress = event == 2000;
                p.click("ShowDurabBtn");
            }
            if (event % 100 == 0) {
                QVERIFY2(p.form->isVisible(), qPrintable(QString("event %1").arg(event)));
                QVERIFY(p.form->CanvasView() && p.form->CanvasView()->isVisible());
                QVERIFY(!QApplication::activeModalWidget());
            }
        }

        // Back to editing, then saved through the program's own command.
        p.click("StopButton");
        const QString path = p.run.dir.filePath("monkey.skv");
        p.ui.SaveNames.push_back(path.toStdString());
        p.click("SaveButton");
        QVERIFY(QFile::exists(path));
        const PlanRecords saved = RecordsOfPlan(Plan());
        QVERIFY2(saved.size() > 3, "the monkey placed too little to be a test");

        TPlanDocument back;
        LoadProject(back, path.toStdString());
        QCOMPARE(RecordsOfPlan(back), saved);
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
