// The analysis progress window: "Прервать" and Escape both stop the run at its next step.
#include "QtUiServices.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

QProgressDialog* progressWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->objectName() == "AnalysisProgress")
            return d;
    return nullptr;
}

} // namespace

class AnalysisProgressTest : public QObject {
    Q_OBJECT
private slots:
    void userStopsTheRun_data()
    {
        QTest::addColumn<std::function<void(QProgressDialog*)>>("stop");
        QTest::newRow("button") << std::function<void(QProgressDialog*)>([](QProgressDialog* d) {
            d->show();
            QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QTest::newRow("Escape") << std::function<void(QProgressDialog*)>([](QProgressDialog* d) {
            d->show();
            QTest::keyClick(d, Qt::Key_Escape);
        });
    }

    void userStopsTheRun()
    {
        QFETCH(std::function<void(QProgressDialog*)>, stop);
        QtUiServices ui;
        QVERIFY(ui.Progress(0, 0));
        QVERIFY(ui.Progress(1, 3));
        QProgressDialog* dialog = progressWindow();
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), QString("Цель 1 из 3"));
        QCOMPARE(dialog->findChild<QPushButton*>()->text(), QString("Прервать"));
        stop(dialog);
        QVERIFY(!ui.Progress(2, 3));
        ui.EndProgress();
        QVERIFY(!progressWindow());
        QVERIFY(ui.Progress(0, 0)); // a new run starts afresh
        ui.EndProgress();
    }
};

QTEST_MAIN(AnalysisProgressTest)
#include "AnalysisProgressTest.moc"
