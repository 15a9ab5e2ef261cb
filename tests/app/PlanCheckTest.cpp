// The plan check and the detection zones in the program's windows.
#include "ProgramFixture.h"
#include "ReportForm.h"
#include "core/check/CheckPlans.h"
#include "editor/DetectionZones.h"
#include "shell/InterfaceLanguage.h"
#include "shell/PlanCheckCommands.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

namespace {

// Looks the action up by its object name among the form's descendants, and gives null when none
// has it.
QAction* action(const Program& p, const char* name) { return p.form->findChild<QAction*>(name); }

} // namespace

// Each test builds its own Program, which starts from an empty plan, puts a prepared plan into the
// global Plan() and redraws before it looks at the windows.
class PlanCheckTest : public QObject {
    Q_OBJECT
private slots:
    void f7ListsClickSelectsFixUndoes()
    {
        Program p;
        PutPlan(Plan(), RoomWithDoor(false));
        RedrawAll();
        QTest::keyClick(p.form.get(), Qt::Key_F7);
        auto* list = p.find<QListWidget>("PlanCheckList");
        QVERIFY(list);
        QCOMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().contains(QString::fromUtf8("Дверь (ворота) 1")));

        list->setCurrentRow(0);
        // Setting the current row does not send itemClicked, so the signal a real click would give
        // is sent by hand.
        emit list->itemClicked(list->item(0));
        // The click selects what the finding is about, door 0 and wall 2, and leaves wall 0 alone.
        QVERIFY(Plan().DoorList.At(0).Selected);
        QVERIFY(Plan().WallList.At(2).Selected);
        QVERIFY(!Plan().WallList.At(0).Selected);

        auto* fix = p.find<QPushButton>("PlanCheckFixButton");
        QVERIFY(fix->isEnabled());
        QTest::mouseClick(fix, Qt::LeftButton);
        // The list is refilled by the fix itself, with no second F7. Its count stays 1 because the
        // message that nothing was found also takes an item, so only the text tells the two states
        // apart.
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString::fromUtf8("Замечаний нет"));
        QCOMPARE(QString::fromStdString(Plan().UndoText()), QString::fromUtf8("вырез проёма"));
        QCOMPARE(Plan().WallList.Size(), std::size_t(5));
    }

    // Each finding in an item of its own, wrapped within it, none over the next, with the mark of
    // its kind; the items follow the dock's width.
    void findingsEachInTheirOwnItem()
    {
        Program p;
        TPlan plan = RoomWithDoor(false);
        // The first record is doubled to get a second kind of finding beside the door's; the
        // detector below brings the third.
        plan.Records.push_back(plan.Records[0]);
        plan.Strip(kindMotionDetector, {1000, 290}, {1040, 290}).DetectorModel = 7;
        PutPlan(Plan(), plan);
        RedrawAll();
        QTest::keyClick(p.form.get(), Qt::Key_F7);
        auto* list = p.find<QListWidget>("PlanCheckList");
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        for (const int width : {260, 420}) {
            list->resize(width, 600);
            // Lets the resize take effect before item rectangles are read.
            QApplication::processEvents();
            QList<QImage> marks; // three kinds, three marks
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem* item = list->item(i);
                QVERIFY(!item->icon().isNull());
                const QImage mark = item->icon().pixmap(24, 24).toImage();
                QVERIFY(!marks.contains(mark));
                marks << mark;
                const QRect r = list->visualItemRect(item);
                // Measures the wrapped text in the width left beside the icon, less 12 pixels; the
                // height of 10000 only keeps the rectangle from limiting it.
                const QRect text = list->fontMetrics().boundingRect(
                    QRect(0, 0, r.width() - list->iconSize().width() - 12, 10000), Qt::TextWordWrap, item->text());
                QVERIFY2(r.height() >= text.height(), qPrintable(QString("item %1 at width %2").arg(i).arg(width)));
                // QRect::bottom() is top + height - 1: an item at 0 of height 40 ends at 39, and
                // the next one at 40 passes.
                if (i > 0)
                    QVERIFY(r.top() >= list->visualItemRect(list->item(i - 1)).bottom());
            }
        }
        // Pictures for viewing, saved only when the variable names a folder; nothing is checked
        // here.
        if (qEnvironmentVariableIsSet("KVARSEL_SHOTS")) {
            auto* dock = p.find<QWidget>("PlanCheckDock");
            dock->resize(300, 420);
            QApplication::processEvents();
            dock->grab().save(qEnvironmentVariable("KVARSEL_SHOTS") + "/findings-ru.png");
            TInterfaceTranslation english;
            english.Install(LanguageEnglish);
            // Runs the check again after the language change, so that the findings are listed anew
            // for the English picture.
            PlanCheckCommand();
            QApplication::processEvents();
            dock->grab().save(qEnvironmentVariable("KVARSEL_SHOTS") + "/findings-en.png");
        }
    }

    void zonesOffLeaveTheCanvasAsItWas()
    {
        Program p;
        TPlan plan = RoomWithDoor(true);
        plan.Strip(kindMotionDetector, {120, 290}, {160, 290}).DetectorModel = 1;
        PutPlan(Plan(), plan);
        ForEachListOrderB(Plan(), [](auto& list) { list.UnselectAll(); });
        RedrawAll();
        // A deep copy, so that later painting cannot change the reference picture.
        const QImage before = p.paintBox()->Shown().copy();
        QAction* zones = action(p, "DetectionZonesAction");
        QVERIFY(!zones->isChecked());

        zones->trigger();
        QVERIFY(zones->isChecked());
        QVERIFY(DetectionZonesShown());
        QVERIFY(p.paintBox()->Shown() != before);

        zones->trigger();
        QVERIFY(!DetectionZonesShown());
        // Compared pixel by pixel, with no event processing after the trigger, so the canvas must
        // be redrawn within the action.
        QCOMPARE(p.paintBox()->Shown(), before);
        if (qEnvironmentVariableIsSet("KVARSEL_SHOTS")) {
            zones->trigger();
            p.form->grab().save(qEnvironmentVariable("KVARSEL_SHOTS") + "/zones.png");
            QTest::keyClick(p.form.get(), Qt::Key_F7);
            // The plan is replaced while the check's list is open, and the command is run again to
            // list the new plan's findings.
            PutPlan(Plan(), RoomWithDoor(false));
            PlanCheckCommand();
            p.form->grab().save(qEnvironmentVariable("KVARSEL_SHOTS") + "/check.png");
            ReportTexts texts{"90", "1200", "0,1", "5", "Охраняемый объект 1: 41,9 %\nБлок управления 1: нет замкнутого контура\n"};
            TReportForm report(texts);
            report.grab().save(qEnvironmentVariable("KVARSEL_SHOTS") + "/report.png");
        }
    }
};

// Creates the QApplication the widgets need and runs the private slots.
QTEST_MAIN(PlanCheckTest)
#include "PlanCheckTest.moc"
