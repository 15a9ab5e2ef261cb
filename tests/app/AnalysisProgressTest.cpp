// The analysis progress window: "Прервать" and Escape stop the run at its next step; "Без
// рисунков", offered only while the run draws, asks once to go on without the pictures.
#include "AnalysisProgressForm.h"
#include "QtUiServices.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

using Answer = UiServices::ProgressAnswer;

TAnalysisProgressForm* progressWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TAnalysisProgressForm*>(w); d && d->objectName() == "AnalysisProgress")
            return d;
    return nullptr;
}

QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }

} // namespace

Q_DECLARE_METATYPE(Answer)

class AnalysisProgressTest : public QObject {
    Q_OBJECT
private slots:
    void userAnswers_data()
    {
        QTest::addColumn<std::function<void(TAnalysisProgressForm*)>>("act");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<Answer>("afterwards");
        QTest::newRow("Прервать") << std::function<void(TAnalysisProgressForm*)>([](TAnalysisProgressForm* d) {
            QTest::mouseClick(button(d, "AbortButton"), Qt::LeftButton);
        }) << Answer::Stop << Answer::Stop;
        QTest::newRow("Escape") << std::function<void(TAnalysisProgressForm*)>([](TAnalysisProgressForm* d) {
            QTest::keyClick(d, Qt::Key_Escape);
        }) << Answer::Stop << Answer::Stop;
        QTest::newRow("Без рисунков") << std::function<void(TAnalysisProgressForm*)>([](TAnalysisProgressForm* d) {
            QTest::mouseClick(button(d, "SkipPicturesButton"), Qt::LeftButton);
        }) << Answer::SkipPictures << Answer::GoOn;
    }

    void userAnswers()
    {
        QFETCH(std::function<void(TAnalysisProgressForm*)>, act);
        QFETCH(Answer, answer);
        QFETCH(Answer, afterwards);
        QtUiServices ui;
        QCOMPARE(ui.Progress(0, 0, true), Answer::GoOn);
        QCOMPARE(ui.Progress(1, 3, true), Answer::GoOn);
        TAnalysisProgressForm* dialog = progressWindow();
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible()); // a short run shows no window
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->findChild<QLabel*>()->text(), QString("Цель 1 из 3"));
        QCOMPARE(button(dialog, "AbortButton")->text(), QString("Прервать"));
        QCOMPARE(button(dialog, "SkipPicturesButton")->text(), QString("Без рисунков"));
        act(dialog);
        QCOMPARE(ui.Progress(2, 3, true), answer);
        QCOMPARE(ui.Progress(2, 3, answer != Answer::SkipPictures), afterwards);
        QVERIFY(dialog->isVisible()); // open until the run ends
        ui.EndProgress();
        QVERIFY(!progressWindow());
        QCOMPARE(ui.Progress(0, 0, true), Answer::GoOn); // a new run starts afresh
        ui.EndProgress();
    }

    void skipIsOfferedOnlyWhileDrawing()
    {
        QtUiServices ui;
        ui.Progress(1, 2, false);
        TAnalysisProgressForm* dialog = progressWindow();
        dialog->show();
        QVERIFY(!button(dialog, "SkipPicturesButton")->isVisible());
        ui.Progress(1, 2, true);
        QVERIFY(button(dialog, "SkipPicturesButton")->isVisible());
        ui.EndProgress();
    }
};

QTEST_MAIN(AnalysisProgressTest)
#include "AnalysisProgressTest.moc"
