// The floor tabs over the canvas as a user works them: "+" adds a floor and shows it, a click on
// a tab shows that floor, a double click renames it, and undo brings the tabs back with the
// history; the canvas caption names the shown floor.
#include "ProgramFixture.h"
#include "shell/EditCommands.h"
#include "shell/FloorCommands.h"

#include <QTabBar>

namespace {

QStringList tabTexts(const QTabBar* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

class FloorTabsTest : public QObject {
    Q_OBJECT
private slots:
    void tabsFollowTheFloorsAndTheirHistory()
    {
        Program p;
        auto* tabs = p.find<QTabBar>("FloorTabBar");
        QVERIFY(tabs);
        QCOMPARE(tabTexts(tabs), QStringList{"1 этаж"});

        p.click("AddFloorButton");
        QCOMPARE(tabTexts(tabs), (QStringList{"1 этаж", "2 этаж"}));
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(ShownFloor(), std::size_t(1));
        QVERIFY2(p.form->CanvasWindow()->windowTitle().contains("2 этаж"),
                 qPrintable(p.form->CanvasWindow()->windowTitle()));

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(ShownFloor(), std::size_t(0));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QString::fromStdString(Plan().UndoText()), QString("новый этаж")); // showing is no step

        p.ui.Texts = {"Подвал"};
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(ShownFloor(), std::size_t(1));
        QTest::mouseDClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(tabTexts(tabs), (QStringList{"1 этаж", "Подвал"}));

        UndoCommand();
        p.form->Render();
        QCOMPARE(tabTexts(tabs), (QStringList{"1 этаж", "2 этаж"}));
        UndoCommand();
        p.form->Render();
        QCOMPARE(tabTexts(tabs), QStringList{"1 этаж"});
        QCOMPARE(tabs->currentIndex(), 0);
    }
};

QTEST_MAIN(FloorTabsTest)
#include "FloorTabsTest.moc"
