// The analysis progress window: "Прервать" and Escape stop the run at its next step; "Без
// рисунков", offered only while the run draws, asks once to go on without the pictures.
#include "AnalysisProgressForm.h"
#include "QtUiServices.h"
#include "ReportForm.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "editor/StatusLine.h"
#include "project/PlanBuilder.h"
#include "shell/AnalysisCommand.h"
#include "shell/MainForm.h"
#include "surface/DrawSurface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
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

// A closed room with five protected objects: with its pictures the run pauses ten seconds at the
// contours, yet asks nothing first.
void roomWithFiveTargets()
{
    TPlan plan;
    plan.Strip(kindWall, {100, 100}, {500, 100});
    plan.Strip(kindWall, {500, 100}, {500, 500});
    plan.Strip(kindWall, {500, 500}, {340, 500});
    plan.Strip(kindDoor, {340, 500}, {260, 500});
    plan.Strip(kindWall, {260, 500}, {100, 500});
    plan.Strip(kindWall, {100, 500}, {100, 100});
    for (int i = 0; i < 5; ++i)
        plan.Box(kindProtectedObject, {200 + 20 * i, 420});
    ReplacePlan(std::make_unique<TPlanDocument>());
    PutPlan(Plan(), plan);
}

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

    // While the run draws and pauses, one click on a button of the window acts at once: the run
    // stops, or goes on without pictures to its report, long before the pictures would end.
    void aClickActsDuringALongRun_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<bool>("reported");
        QTest::newRow("Прервать") << "AbortButton" << false;
        QTest::newRow("Без рисунков") << "SkipPicturesButton" << true;
    }

    void aClickActsDuringALongRun()
    {
        QFETCH(QString, buttonName);
        QFETCH(bool, reported);
        QtUiServices ui;
        UiServices* previous = SetUiServices(&ui);
        SelectForm.FormCreate();
        MainForm1 = TMainForm1State{};
        DrawSurface.InitSurface();
        roomWithFiveTargets();

        bool clicked = false, reportShown = false;
        QElapsedTimer sinceClick;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (auto* report = qobject_cast<TReportForm*>(QApplication::activeModalWidget())) {
                reportShown = true;
                report->accept();
            }
            TAnalysisProgressForm* dialog = progressWindow();
            if (!clicked && dialog && dialog->isVisible()) {
                clicked = true;
                sinceClick.start();
                QTest::mouseClick(button(dialog, qPrintable(buttonName)), Qt::LeftButton);
            }
        });
        watch.start(20);
        QElapsedTimer run;
        run.start();
        StrengthAnalysisCommand();
        const qint64 afterClick = sinceClick.elapsed();
        watch.stop();
        SetUiServices(previous);

        QVERIFY(clicked);
        QCOMPARE(reportShown, reported);
        QCOMPARE(QString::fromStdString(StateLineText()) == AnalysisStoppedText, !reported);
        // The pictures alone would pause ten seconds, eight of them after the window shows: the
        // click ended them (the bounds leave room for a loaded or instrumented build).
        QVERIFY2(afterClick < 4000, qPrintable(QString::number(afterClick)));
        QVERIFY(run.elapsed() < 9000);
        QVERIFY(!progressWindow());
        ClearAll();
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
