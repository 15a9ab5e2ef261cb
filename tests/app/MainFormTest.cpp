// The main window: two-stage start-up, shutdown order, and commands that end in an error.
#include "AddParamForm.h"
#include "MainForm.h"
#include "SpinBox.h"
#include "QtUiServices.h"
#include "ProgramFixture.h"
#include "RunFolder.h"
#include "ScriptedUi.h"
#include "editor/Editor.h"
#include "editor/StatusLine.h"

#include <QAction>
#include <QMessageBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Records what start-up and shutdown ask of the main window.
class RecordingWindows : public TShellWindows {
public:
    // Keeps a reference to the state, so an entry shows the timers as they are at the moment of
    // the call. The state must outlive this object.
    explicit RecordingWindows(const TMainForm1State& s) : s_(s) {}
    QStringList Calls;

    void TimersChanged() override
    {
        // Timer1 comes first, RunTimer second: "timers off on" means that only RunTimer is
        // running.
        Calls << QString("timers %1 %2").arg(s_.Timer1.Enabled ? "on" : "off", s_.RunTimer.Enabled ? "on" : "off");
    }
    void CreatePaletteWindow() override { Calls << "palette"; }
    void CreateCanvasWindow() override { Calls << "canvas"; }
    // The project name at this moment goes into the entry, which shows whether the defaults were
    // set before or after the splash.
    void ShowSplash() override { Calls << "splash " + QString::fromStdString(Plan().Project.Name); }
    void CloseCanvasWindow() override { Calls << "close canvas"; }
    void ClosePaletteWindow() override { Calls << "close palette"; }

private:
    const TMainForm1State& s_;
};

void throwRangeError() { throw rt::RangeError(); }

// Runs act on the next modal window of type W once it is open (modal windows run their own loop).
template <class W>
void whenModal(QObject* context, std::function<void(W*)> act)
{
    // A modal window blocks the code that opens it but still delivers timer events, so a timer can
    // reach it. It must be started before the action that opens the window.
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // A modal window of another type is left alone and the polling goes on.
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before act runs: act may start an event loop of its own, and the timer would
            // then fire again for the same window.
            poll->stop();
            // Not deleted directly, because this code runs inside the timer's own signal.
            poll->deleteLater();
            act(w);
        }
    });
    poll->start(10);
}

} // namespace

// Tests start-up and shutdown at two levels: the state functions alone, with RecordingWindows
// noting the order of calls, and the real main window with its timers, child windows and settings
// file. Where the dialogs are real, whenModal answers them; elsewhere ScriptedUi collects the
// errors.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void firstStage_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("with SpeedBar.bmp") << true;
        QTest::newRow("without SpeedBar.bmp") << false;
    }

    // A missing picture is reported, and the start goes on all the same.
    void firstStage()
    {
        QFETCH(bool, picture);
        ScriptedUi ui;
        RunFolder run(picture);
        TMainForm1State s;
        // The picture is the return value, null when the file is missing; the rest of the start
        // shows in the state and must be the same in both rows.
        const QImage image = MainFormCreate(s, run.files);
        QCOMPARE(image.isNull(), !picture);
        QCOMPARE(ui.Errors.size(), std::size_t(picture ? 0 : 1));
        if (!picture)
            QVERIFY(QString::fromStdString(ui.Errors[0]).startsWith("File not found"));
        QCOMPARE(s.TickCounter, 10000);
        QCOMPARE(s.SettingsFile, run.settingsFile());
        QVERIFY(QFileInfo::exists(run.settingsFile()));
        QVERIFY(s.Timer1.Enabled);
    }

    void secondStageOrder()
    {
        TMainForm1State s;
        // Unlike the default name, so the splash entry can tell which of the two was in place.
        Plan().Project.Name = "Старый";
        RecordingWindows windows(s);
        MainFormFirstTick(s, windows);
        // The timer stops before anything can run a nested loop; the project takes its defaults
        // after the splash.
        QCOMPARE(windows.Calls, (QStringList{"timers off off", "palette", "canvas", "splash Старый"}));
        QCOMPARE(Plan().Project.Name, std::string(DefaultProjectName));
        QCOMPARE(int(Plan().Project.FloorDurab), 90);
        // Closing goes by this flag: without it no child windows are asked to close.
        QVERIFY(s.ChildrenCreated);
    }

    void closingStopsTheTimersFirst_data()
    {
        QTest::addColumn<bool>("children");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("during the wave display")
            << true << QStringList{"timers off off", "close canvas", "close palette"};
        QTest::newRow("before the second stage") << false << QStringList{"timers off off"};
    }

    void closingStopsTheTimersFirst()
    {
        QFETCH(bool, children);
        QFETCH(QStringList, calls);
        TMainForm1State s;
        // Exactly one timer runs in each row, Timer1 before the second stage and RunTimer after
        // it, and either must be reported off before a window is closed.
        s.Timer1.Enabled = !children;
        s.RunTimer.Enabled = children;
        s.ChildrenCreated = children;
        RecordingWindows windows(s);
        MainFormClose(s, windows);
        QCOMPARE(windows.Calls, calls);
    }

    // Takes one window through its whole life with the real dialogs: start, first tick, a command,
    // closing, and the saved size. Each step relies on the state the one before it left.
    void windowRunsThroughStartAndClose()
    {
        RunFolder run;
        QtUiServices ui;
        // Put back after the form's block has ended, so the form has these services as long as it
        // exists.
        UiServices* previous = SetUiServices(&ui);
        {
            TMainForm1 form(run.files, ProgramCommands());
            ui.SetMainForm(&form);
            form.show();
            QCOMPARE(form.windowTitle(), QString("Kvarsel"));
            QCOMPARE(MainForm1.TickCounter, 10000);
            auto* timer1 = form.findChild<QTimer*>("Timer1");
            QVERIFY(timer1->isActive());
            QCOMPARE(timer1->interval(), 1000);
            QVERIFY(!form.findChild<QTimer*>("RunTimer")->isActive());
            QVERIFY(form.findChild<QToolButton*>("StopButton")->isChecked());
            QVERIFY(form.findChild<QToolButton*>("SpeedButton1")->isChecked());
            QVERIFY(!form.CanvasWindow());

            // The splash closes itself after two seconds; close it sooner.
            QTimer closer;
            // Fires every 20 ms and closes whatever modal window is active, so a splash that opens
            // late is caught too.
            connect(&closer, &QTimer::timeout, [] {
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
            closer.start(20);
            Plan().Project.Name = "Старый";
            // Shortens the one-second wait for the second stage to a millisecond.
            timer1->start(1);
            // The default name is set only after the splash, so seeing it means that the splash
            // has closed.
            QTRY_VERIFY_WITH_TIMEOUT(Plan().Project.Name == DefaultProjectName, 5000);
            // Must stop here, or it would also close the parameters dialog opened below.
            closer.stop();
            QVERIFY(!timer1->isActive());
            QVERIFY(form.PaletteWindow());
            QVERIFY(form.CanvasWindow());
            QCOMPARE(ShownTitle(form.CanvasWindow()), QString("Без имени"));

            // The parameters command: the dialog shows Plan().Project; OK writes it back and
            // the canvas takes the new name.
            whenModal<TAddParamForm>(&form, [](TAddParamForm* dialog) {
                QCOMPARE(dialog->ProjName->text(), QString("Без имени"));
                dialog->ProjName->setText("Склад №3");
                dialog->HidMaxEdit->setValue(77);
                QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
            });
            QTest::mouseClick(form.findChild<QToolButton*>("AddParamButton"), Qt::LeftButton);
            QCOMPARE(Plan().Project.Name, std::string("Склад №3"));
            QCOMPARE(int(Plan().Project.HidMax), 77);
            // The star shows that the plan has changed, which is why closing asks about saving
            // below.
            QCOMPARE(ShownTitle(form.CanvasWindow()), QString("Склад №3*"));
            PutMessageOnStateline("Подготовка отчета");
            QCOMPARE(form.findChild<QLabel*>("StatusPanel0")->text(), QString("Подготовка отчета"));

            // The changed plan is offered for saving; No closes without it.
            QString question;
            whenModal<QMessageBox>(&form, [&](QMessageBox* box) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            });
            // Done just before closing, so that the size read from the settings at the end can
            // only be this one.
            form.resize(660, 470);
            QVERIFY(form.close());
            QCOMPARE(question, QString("Сохранить текущий проект ?"));
            // A closed child window may be gone or merely hidden; both are accepted.
            QVERIFY(!form.CanvasWindow() || !form.CanvasWindow()->isVisible());
            QVERIFY(!form.PaletteWindow() || !form.PaletteWindow()->isVisible());
            QVERIFY(!timer1->isActive());
        }
        SetUiServices(previous);
        QSettings ini(run.settingsFile(), QSettings::IniFormat);
        QCOMPARE(ini.value("MainForm/Width").toInt(), 660);
        QCOMPARE(ini.value("MainForm/Height").toInt(), 470);
    }

    void restoresItsPlacement()
    {
        ScriptedUi ui;
        RunFolder run;
        QDir().mkpath(run.files.SettingsDir);
        {
            // The block ends the QSettings object, which writes the file, before the form reads
            // it.
            QSettings ini(run.settingsFile(), QSettings::IniFormat);
            ini.beginGroup("MainForm");
            ini.setValue("Left", 30);
            ini.setValue("Top", 40);
            ini.setValue("Width", 700);
            ini.setValue("Height", 500);
        }
        // The form is never shown, so the placement must already be applied by its constructor. No
        // command is run, so an empty set will do.
        TMainForm1 form(run.files, TMainCommands{});
        QCOMPARE(form.size(), QSize(700, 500));
        QCOMPARE(form.pos(), QPoint(30, 40));
    }

    void childWindowsKeepTheirPlacement_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QRect>("palette");
        QTest::addColumn<QRect>("canvas"); // the position only when stored
        // Without stored values the palette has a fixed place, while the canvas is checked for
        // size only: x = -1 marks a position that is not compared.
        QTest::newRow("design") << QByteArray("[MainForm]\n") << QRect(227, 102, 161, 488) << QRect(-1, -1, 280, 214);
        QTest::newRow("stored") << QByteArray("[SelectFormPosition]\nLeft=5\nTop=6\nWidth=170\nHeight=400\n"
                                              "[ShowFormPosition]\nLeft=200\nTop=10\nWidth=500\nHeight=300\n")
                                << QRect(5, 6, 170, 400) << QRect(200, 10, 500, 300);
    }

    void childWindowsKeepTheirPlacement()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QRect, palette);
        QFETCH(QRect, canvas);
        Program p(settings, false);
        QMdiSubWindow* paletteWindow = p.form->PaletteWindow();
        QMdiSubWindow* canvasWindow = p.form->CanvasWindow();
        QCOMPARE(paletteWindow->geometry(), palette);
        QCOMPARE(canvasWindow->size(), canvas.size());
        if (canvas.x() >= 0)
            QCOMPARE(canvasWindow->pos(), canvas.topLeft());
        QCOMPARE(paletteWindow->windowTitle(), QString("Палитра"));
        QCOMPARE(ShownTitle(canvasWindow), QString("Без имени"));
        for (QMdiSubWindow* child : {paletteWindow, canvasWindow}) {
            QVERIFY(!(child->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!(child->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // The refusal comes back as false from close().
            QVERIFY(!child->close()); // only closing the main window closes them
        }

        // The palette is only moved and keeps the size from the row, whereas the canvas gets a new
        // position and size. The expected values below follow from this.
        paletteWindow->move(30, 40);
        canvasWindow->setGeometry(250, 20, 400, 330);
        QVERIFY(p.form->close());
        QSettings ini(p.run.settingsFile(), QSettings::IniFormat);
        const QList<QVariant> expected[] = {{30, 40, palette.width(), palette.height()}, {250, 20, 400, 330}};
        const char* sections[] = {"SelectFormPosition", "ShowFormPosition"};
        for (int i = 0; i < 2; ++i) {
            ini.beginGroup(sections[i]);
            // An ini file gives its values back as text, so they are turned into numbers before
            // the comparison.
            QCOMPARE((QList<QVariant>{ini.value("Left").toInt(), ini.value("Top").toInt(), ini.value("Width").toInt(),
                                      ini.value("Height").toInt()}),
                     expected[i]);
            ini.endGroup();
        }
    }

    // A run-time error ends the command with its message; the window goes on.
    void commandErrorsAreShown_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("tool button") << false;
        QTest::newRow("menu item") << true;
    }

    void commandErrorsAreShown()
    {
        QFETCH(bool, fromMenu);
        ScriptedUi ui;
        RunFolder run;
        TMainCommands commands;
        // The tool button and the menu item both lead to this one command, so the same error is
        // expected either way.
        commands.About = throwRangeError;
        TMainForm1 form(run.files, commands);
        form.show();
        auto trigger = [&] {
            if (fromMenu) {
                // The menu item is found by its visible text, so this row needs the Russian
                // interface.
                for (QAction* menu : form.menuBar()->actions())
                    for (QAction* item : menu->menu()->actions())
                        if (item->text() == "О программе")
                            item->trigger();
            } else {
                QTest::mouseClick(form.findChild<QToolButton*>("ToolButton3"), Qt::LeftButton);
            }
        };
        trigger();
        // The second run shows that an error does not leave the command unusable; each run adds
        // one message.
        trigger();
        QCOMPARE(ui.Errors, (std::vector<std::string>{"Range check error", "Range check error"}));
        QVERIFY(form.isVisible());
        // Commands without a function yet cannot be started.
        QVERIFY(!form.findChild<QToolButton*>("NewButton1")->isEnabled());
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
