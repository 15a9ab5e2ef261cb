// The about window: the text written tick by tick, the fading, and the window that shows them.
#include "AboutForm.h"
#include "ScriptedUi.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The first two tests call the timer handlers of TAboutState themselves, so no real time passes;
// the others run the real window with live timers.
class AboutFormTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheTextByTheCounter_data()
    {
        // The first tick empties the memo and each later one adds a line, so n ticks give n - 1
        // lines up to 11 lines at tick 12. Tick 13 adds nothing and hands over to the second
        // timer.
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("fading");
        QTest::newRow("1: emptied") << 1 << 0 << 100 << false;
        QTest::newRow("3: title") << 3 << 2 << 100 << false;
        QTest::newRow("10: last text line") << 10 << 9 << 100 << false;
        QTest::newRow("11: licence") << 11 << 10 << 100 << false;
        QTest::newRow("12: spaces") << 12 << 11 << 100 << false;
        QTest::newRow("13: fading starts") << 13 << 11 << 100 << true;
    }

    void writesTheTextByTheCounter()
    {
        QFETCH(int, ticks);
        QFETCH(int, lines);
        QFETCH(int, interval);
        QFETCH(bool, fading);
        TAboutState s;
        // The state starts with seven design lines, which the first tick clears.
        QCOMPARE(s.Lines.size(), std::size_t(7));
        for (int i = 0; i < ticks; ++i)
            s.Timer1Timer();
        QCOMPARE(int(s.Lines.size()), lines);
        QCOMPARE(s.FontPointSize, 11);
        QCOMPARE(s.Timer1.Interval, interval);
        // The timers take turns: the text timer stops at the tick that starts the fading timer.
        QCOMPARE(s.Timer1.Enabled, !fading);
        QCOMPARE(s.Timer2.Enabled, fading);
        QCOMPARE(s.Timer2.Interval, 20000);
        // The guards keep the indexing inside Lines, since the early rows hold fewer lines than
        // the checks below read.
        if (lines >= 9) {
            QCOMPARE(s.Lines[2], std::string(""));
            QCOMPARE(s.Lines[3], std::string(" "));
            QCOMPARE(s.Lines[4], std::string(" "));
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            QVERIFY(s.Lines[6].rfind("Email: ", 0) == 0);
            QCOMPARE(s.Lines[8], std::string(""));
        }
        if (lines >= 10)
            QVERIFY(s.Lines[9].find("GPL 3.0") != std::string::npos);
        if (lines == 11)
            QCOMPARE(s.Lines[10], std::string(27, ' '));
    }

    // Levels 50 (held), 100, 150, 200, 250 (held), 200, 150, 100, 50 (held), 100.
    void fadesInStepsAndHolds()
    {
        const std::pair<int, int> expected[] = {{50, 20000}, {100, 50}, {150, 50}, {200, 50}, {250, 20000},
                                                {200, 50},   {150, 50}, {100, 50}, {50, 20000}, {100, 50}};
        TAboutState s;
        // Thirteen ticks finish the text and bring the state to the point where fading starts.
        for (int i = 0; i < 13; ++i)
            s.Timer1Timer();
        for (const auto& [level, interval] : expected) {
            s.Timer2Timer();
            QCOMPARE(s.Level, level);
            QCOMPARE(s.Timer2.Interval, interval);
            // Ground and text are complementary greys: at level 50 the ground is 50 and the text
            // 205, at level 250 they are 250 and 5.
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
        // The window opens with the seven design lines in the 21 pixel design font; the 11 point
        // font and the 11 lines checked further down come with the ticks.
        QCOMPARE(form.Memo1->document()->blockCount(), 7);
        QVERIFY(form.Memo1->document()->toPlainText().contains("Kvarsel"));
        QCOMPARE(form.Memo1->font().pixelSize(), 21);
        QVERIFY(form.Memo1->font().italic());
        QCOMPARE(form.Memo1->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(form.Timer1.interval(), 2000);
        QVERIFY(form.Timer1.isActive());
        QVERIFY(!form.Timer2.isActive());

        form.Timer1.start(1); // skip the two seconds; the ticks after it come every 100 ms
        // The wait runs the event loop so that the timers can fire. About twelve more ticks of 100
        // ms are needed, little more than a second, so the limit leaves ample room.
        QTRY_VERIFY_WITH_TIMEOUT(form.Timer2.isActive(), 10000);
        QVERIFY(!form.Timer1.isActive());
        QCOMPARE(form.Timer2.interval(), 20000);
        QCOMPARE(form.Memo1->font().pointSize(), 11);
        QCOMPARE(form.Memo1->document()->blockCount(), 11);

        // The click only hides the window. The form lives on the stack, so its timers and state
        // can still be read afterwards.
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.Timer2.isActive());
        QVERIFY(!form.State().Timer2.Enabled);
        QVERIFY(ui.Errors.empty());
    }

    // Whatever the desktop's theme, the lines stand out from their ground and sit in the middle.
    void linesAreLegibleAndCentredOnAnyTheme_data()
    {
        QTest::addColumn<bool>("darkTheme");
        QTest::addColumn<bool>("written"); // the text written by the timer, or the design lines
        QTest::newRow("light theme, design lines") << false << false;
        QTest::newRow("dark theme, design lines") << true << false;
        QTest::newRow("light theme, written") << false << true;
        QTest::newRow("dark theme, written") << true << true;
    }

    void linesAreLegibleAndCentredOnAnyTheme()
    {
        QFETCH(bool, darkTheme);
        QFETCH(bool, written);
        // The palette belongs to the whole application, so it is kept here and put back as soon as
        // the picture is taken. A failed check on the picture returns from the test at once and
        // would otherwise leave the dark theme to later tests.
        const QPalette previous = QApplication::palette();
        if (darkTheme) {
            QPalette dark;
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                dark.setColor(role, QColor(35, 35, 35));
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                dark.setColor(role, QColor(230, 230, 230));
            QApplication::setPalette(dark);
        }
        ScriptedUi ui;
        TAboutForm form;
        form.show();
        if (written) {
            form.Timer1.start(1);
            QTRY_VERIFY_WITH_TIMEOUT(form.Timer2.isActive(), 10000);
        }
        // Grabbing the viewport instead of the memo leaves the frame out, whose pixels would
        // otherwise count as text.
        const QImage shot = form.Memo1->viewport()->grab().toImage();
        QApplication::setPalette(previous);

        // A pixel in the corner, away from the centred lines, stands for the ground colour.
        const int ground = qGray(shot.pixel(1, 1));
        // The extremes start inverted, so the first text pixel sets both. If none is found, the
        // count check fails before the margins are used.
        int left = shot.width(), right = -1, strong = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (std::abs(qGray(shot.pixel(x, y)) - ground) >= 128) {
                    ++strong;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(strong > 100, qPrintable(QString("%1 text pixels").arg(strong)));
        // In a picture 289 wide with text from column 40 to 250, the margins are 40 and 38, and
        // the difference of 2 passes.
        const int rightMargin = shot.width() - 1 - right;
        QVERIFY2(std::abs(left - rightMargin) <= 12, qPrintable(QString("margins %1 and %2").arg(left).arg(rightMargin)));
    }
};

QTEST_MAIN(AboutFormTest)
#include "AboutFormTest.moc"
