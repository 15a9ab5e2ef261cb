// The about window: the text written tick by tick, the fading, and the window that shows them.
#include "AboutForm.h"
#include "ScriptedUi.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class AboutFormTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheTextByTheCounter_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("fading");
        QTest::newRow("1: emptied") << 1 << 0 << 100 << false;
        QTest::newRow("3: title") << 3 << 2 << 100 << false;
        QTest::newRow("10: last text line") << 10 << 9 << 100 << false;
        QTest::newRow("11: nothing") << 11 << 9 << 100 << false;
        QTest::newRow("12: spaces") << 12 << 10 << 100 << false;
        QTest::newRow("13: fading starts") << 13 << 10 << 100 << true;
    }

    void writesTheTextByTheCounter()
    {
        QFETCH(int, ticks);
        QFETCH(int, lines);
        QFETCH(int, interval);
        QFETCH(bool, fading);
        TAboutState s;
        QCOMPARE(s.Lines.size(), std::size_t(7));
        for (int i = 0; i < ticks; ++i)
            s.Timer1Timer();
        QCOMPARE(int(s.Lines.size()), lines);
        QCOMPARE(s.FontPointSize, 11);
        QCOMPARE(s.Timer1.Interval, interval);
        QCOMPARE(s.Timer1.Enabled, !fading);
        QCOMPARE(s.Timer2.Enabled, fading);
        QCOMPARE(s.Timer2.Interval, 20000);
        if (lines >= 9) {
            QCOMPARE(s.Lines[2], std::string(""));
            QCOMPARE(s.Lines[3], std::string(" "));
            QCOMPARE(s.Lines[4], std::string(" "));
            QVERIFY(s.Lines[6].rfind("Email: ", 0) == 0);
            QCOMPARE(s.Lines[8], std::string(""));
        }
        if (lines == 10)
            QCOMPARE(s.Lines[9], std::string(27, ' '));
    }

    // Levels 50 (held), 100, 150, 200, 250 (held), 200, 150, 100, 50 (held), 100.
    void fadesInStepsAndHolds()
    {
        const std::pair<int, int> expected[] = {{50, 20000}, {100, 50}, {150, 50}, {200, 50}, {250, 20000},
                                                {200, 50},   {150, 50}, {100, 50}, {50, 20000}, {100, 50}};
        TAboutState s;
        for (int i = 0; i < 13; ++i)
            s.Timer1Timer();
        for (const auto& [level, interval] : expected) {
            s.Timer2Timer();
            QCOMPARE(s.Level, level);
            QCOMPARE(s.Timer2.Interval, interval);
            QCOMPARE(s.MemoColor, RGB(level, level, level));
            QCOMPARE(s.TextColor, RGB(255 - level, 255 - level, 255 - level));
        }
        s.FormClose();
        QVERIFY(!s.Timer2.Enabled);
    }

    void windowShowsTheStateAndStopsFadingWhenClosed()
    {
        ScriptedUi ui;
        TAboutForm form;
        form.show();
        QCOMPARE(form.windowTitle(), QString("О программе"));
        QCOMPARE(form.size(), QSize(290, 246));
        QCOMPARE(form.Memo1->geometry(), QRect(0, 0, 289, 209));
        QCOMPARE(form.Memo1->document()->blockCount(), 7);
        QVERIFY(form.Memo1->document()->toPlainText().contains("Kvarsel"));
        QCOMPARE(form.Memo1->font().pixelSize(), 21);
        QVERIFY(form.Memo1->font().italic());
        QCOMPARE(form.Memo1->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(form.Timer1.interval(), 2000);
        QVERIFY(form.Timer1.isActive());
        QVERIFY(!form.Timer2.isActive());

        form.Timer1.start(1); // skip the two seconds; the ticks after it come every 100 ms
        QTRY_VERIFY_WITH_TIMEOUT(form.Timer2.isActive(), 10000);
        QVERIFY(!form.Timer1.isActive());
        QCOMPARE(form.Timer2.interval(), 20000);
        QCOMPARE(form.Memo1->font().pointSize(), 11);
        QCOMPARE(form.Memo1->document()->blockCount(), 10);

        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.Timer2.isActive());
        QVERIFY(!form.State().Timer2.Enabled);
        QVERIFY(ui.Errors.empty());
    }
};

QTEST_MAIN(AboutFormTest)
#include "AboutFormTest.moc"
