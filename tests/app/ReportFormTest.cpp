// The report window shows the four figures under their labels, read-only, each from its first
// digit; in either language every text fits where it is laid out, and the window may grow.
#include "ReportForm.h"
#include "shell/InterfaceLanguage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The widget lies inside the window and has at least the room its text asks for.
void verifyNotClipped(const QWidget& form, const QWidget& w)
{
    const QRect inForm(w.mapTo(&form, QPoint(0, 0)), w.size());
    QVERIFY2(form.rect().contains(inForm), qPrintable(w.objectName()));
    QVERIFY2(w.width() >= w.sizeHint().width(), qPrintable(w.objectName()));
    QVERIFY2(w.height() >= w.minimumSizeHint().height(), qPrintable(w.objectName()));
}

// The whole figure is inside the field, shown from its start.
void verifyFigureShown(const QLineEdit& edit)
{
    QCOMPARE(edit.cursorPosition(), 0);
    const int room = edit.contentsRect().width() - edit.textMargins().left() - edit.textMargins().right();
    QVERIFY2(edit.fontMetrics().horizontalAdvance(edit.text()) < room, qPrintable(edit.text()));
}

} // namespace

class ReportFormTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheFourFigures()
    {
        const ReportTexts texts{"70", "1500", "0,015", "28", ""};
        TReportForm form(texts);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Отчет о результатах анализа"));
        const QString labels[] = {"Прочность всей \nсистемы охраны вцелом",
                                  "Стоимость устройств охраны \nиспользуемых в системе",
                                  "Отношение стоимости охр. оборуд. \nк стоимости охр. объектов",
                                  "Вероятность ложного срабатывания"};
        const QString values[] = {"70", "1500", "0,015", "28"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.Labels[i]->text(), labels[i]);
            QCOMPARE(form.Edits[i]->text(), values[i]);
            QVERIFY(form.Edits[i]->isReadOnly());
            // The figure at the right of its label, below the label's first line.
            const QPoint label = form.Labels[i]->mapTo(&form, QPoint(0, 0));
            const QPoint edit = form.Edits[i]->mapTo(&form, QPoint(0, 0));
            QVERIFY(edit.y() > label.y());
            QVERIFY(edit.x() > label.x() + 200);
        }
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("coverage");
        QTest::newRow("Russian") << LanguageRussian << "";
        QTest::newRow("English") << LanguageEnglish << "";
        QTest::newRow("Russian, coverage") << LanguageRussian << "Объект 1: 100 %\nОбъект 2: 35,5 %";
        QTest::newRow("English, coverage") << LanguageEnglish << "Object 1: 100 %\nObject 2: 35.5 %";
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, coverage);
        TInterfaceTranslation translation;
        QVERIFY(translation.Install(language));
        // The ratio of the 196-room floor and a large cost: the longest figures a report gives.
        const ReportTexts texts{"100", "2147483647", "0,148837209302326", "100", coverage.toStdString()};
        TReportForm form(texts);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.PdfButton->text().startsWith(language == LanguageEnglish ? "Save" : "Сохранить"), true);

        const auto check = [&] {
            for (int i = 0; i < 4; ++i) {
                verifyNotClipped(form, *form.Labels[i]);
                verifyNotClipped(form, *form.Units[i]);
                verifyNotClipped(form, *form.Edits[i]);
                verifyFigureShown(*form.Edits[i]);
                // The label ends before its figure begins.
                QVERIFY(form.Labels[i]->geometry().right() < form.Edits[i]->geometry().left());
            }
            verifyNotClipped(form, *form.BitBtn1);
            verifyNotClipped(form, *form.PdfButton);
            QVERIFY(!form.BitBtn1->geometry().intersects(form.PdfButton->geometry()));
            if (form.Coverage)
                verifyNotClipped(form, *form.Coverage);
        };
        check();
        if (QTest::currentTestFailed())
            return;

        // The window grows, and everything still fits.
        QVERIFY(form.minimumSize() != form.maximumSize());
        const QSize larger = form.size() + QSize(200, 150);
        form.resize(larger);
        QTRY_COMPARE(form.size(), larger);
        check();
        if (form.Coverage)
            QVERIFY(form.Coverage->height() > 100); // the growth goes to the coverage
    }
};

QTEST_MAIN(ReportFormTest)
#include "ReportFormTest.moc"
