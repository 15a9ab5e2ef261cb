// The catalogue's selection dialog, one class for the three families.
#include "CatalogueForm.h"
#include "detectors/Catalogue.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// Drives the catalogue dialog through real widget events and checks what it hands back. The
// table-driven test opens it for a family and a current model, optionally picks another row,
// closes it by button or double click and reads Selected(). A second test compares one row of the
// table with the model behind it. Both find rows by the model number in column 0, and the metatype
// lets a family travel as a test data column.
Q_DECLARE_METATYPE(CatalogueFamily)

namespace {

// Scans column 0 for the number, so callers need not know the row order; -1 means that the table
// has no such model.
int rowOf(const QTableWidget& table, int id)
{
    for (int r = 0; r < table.rowCount(); ++r)
        if (table.item(r, 0)->text().toInt() == id)
            return r;
    return -1;
}

// Gives -1 for no selection, the same value rowOf gives for an absent model, so the two can be
// compared directly.
int selectedRow(const QTableWidget& table)
{
    const auto rows = table.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace

class CatalogueFormTest : public QObject {
    Q_OBJECT
private slots:
    void returnsTheChoiceOnOkAndTheCurrentOnCancel_data()
    {
        QTest::addColumn<CatalogueFamily>("family");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("choose"); // 0: leave the selection as it is
        QTest::addColumn<QString>("close"); // "ok", "cancel" or "double"
        QTest::addColumn<int>("result");
        QTest::newRow("motion, another model, OK") << CatalogueFamily::Motion << 2 << 4 << "ok" << 4;
        QTest::newRow("motion, another model, Cancel") << CatalogueFamily::Motion << 2 << 4 << "cancel" << 2;
        QTest::newRow("perimeter, unchanged, OK") << CatalogueFamily::Perimeter << 3 << 0 << "ok" << 3;
        QTest::newRow("perimeter, double click") << CatalogueFamily::Perimeter << 1 << 2 << "double" << 2;
        // 99 is not in the table, so OK with nothing selected must keep the current number rather
        // than return a default.
        QTest::newRow("glass, unknown model, OK") << CatalogueFamily::Glass << 99 << 0 << "ok" << 99;
        QTest::newRow("glass, unknown model, chosen") << CatalogueFamily::Glass << 0 << 3 << "ok" << 3;
    }

    void returnsTheChoiceOnOkAndTheCurrentOnCancel()
    {
        QFETCH(CatalogueFamily, family);
        QFETCH(int, current);
        QFETCH(int, choose);
        QFETCH(QString, close);
        QFETCH(int, result);
        TCatalogueForm form(family, current);
        form.show();
        QTableWidget& table = *form.ModelTable;
        // For an unknown current model both sides are -1: nothing may be selected.
        QCOMPARE(selectedRow(table), rowOf(table, current)); // the current model is pre-selected
        if (choose) {
            const int row = rowOf(table, choose);
            QVERIFY(row >= 0);
            if (close == "double") {
                // visualRect answers in viewport coordinates, so the clicks go to the viewport and
                // not to the table itself.
                const QRect cell = table.visualRect(table.model()->index(row, 1));
                QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
            } else {
                table.selectRow(row);
            }
        }
        // After a double click no button is pressed: the dialog must have closed by itself.
        if (close != "double")
            QTest::mouseClick(form.findChild<QPushButton*>(close == "ok" ? "OkButton" : "CancelButton"),
                              Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Selected(), result);
    }

    // Every parameter of a model has its column.
    void showsEveryParameter()
    {
        TCatalogueForm form(CatalogueFamily::Motion, 1);
        const QTableWidget& table = *form.ModelTable;
        const TCatalogueFamily& family = FamilyOf(CatalogueFamily::Motion);
        QCOMPARE(table.rowCount(), int(family.Models.size()));
        const TCatalogueModel& m = family.Models.back();
        const int row = rowOf(table, m.ID);
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << table.item(row, c)->text();
        // Comparing whole lists also fixes the number and order of the columns: seven here, number
        // and name first.
        QCOMPARE(cells, (QStringList{"6", "ДД-6 «Двойная технология»", "90", "12", "95", "2", "3000"}));
        QCOMPARE(table.horizontalHeaderItem(1)->text(), QString("Модель"));
    }
};

QTEST_MAIN(CatalogueFormTest)
#include "CatalogueFormTest.moc"
