// The report window shows the four figures under their labels, read-only, in the fixed layout.
#include "ReportForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class ReportFormTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheFourFigures()
    {
        const ReportTexts texts{"70", "1500", "0,015", "28"};
        TReportForm form(texts);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Отчет о результатах анализа"));
        QCOMPARE(form.size(), QSize(460, 295));

        const QString labels[] = {"Прочность всей \nсистемы охраны вцелом",
                                  "Стоимость устройств охраны \nиспользуемых в системе",
                                  "Отношение стоимости охр. оборуд. \nк стоимости охр. объектов",
                                  "Вероятность ложного срабатывания"};
        const QString values[] = {"70", "1500", "0,015", "28"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.Labels[i]->text(), labels[i]);
            QCOMPARE(form.Labels[i]->pos(), QPoint(8, 8));
            QCOMPARE(form.Edits[i]->text(), values[i]);
            QVERIFY(form.Edits[i]->isReadOnly());
            QCOMPARE(form.Edits[i]->geometry(), QRect(312, 24, 89, 28));
            const QWidget* panel = form.Edits[i]->parentWidget();
            QCOMPARE(panel->geometry(), QRect(0, 8 + 64 * i, 460, 59));
            // No line of the label may run under the figure.
            for (const QString& line : labels[i].split('\n'))
                QVERIFY(8 + QFontMetrics(form.Labels[i]->font()).horizontalAdvance(line.trimmed()) < 312);
        }
        QCOMPARE(form.BitBtn1->geometry(), QRect(160, 264, 97, 25));
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(ReportFormTest)
#include "ReportFormTest.moc"
