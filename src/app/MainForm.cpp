#include "MainForm.h"

#include "ChildPlaceholders.h"
#include "StartForm.h"
#include "WindowPlacement.h"
#include "platform/UiServices.h"
#include "shell/StatusLine.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>

TMainForm1::TMainForm1(const TStartupFiles& files, const TMainCommands& commands, QWidget* parent)
    : QMainWindow(parent), commands_(commands), splashPicture_(files.SplashPicture)
{
    setObjectName("MainForm1");
    setWindowTitle("Kvarsel");
    resize(647, 452);

    MainForm1 = TMainForm1State{};
    speedBar_ = MainFormCreate(MainForm1, files);
    placement_ = TFormPlacement(MainForm1.SettingsFile, "MainForm");

    createMenuAndBars();
    statusBar()->setObjectName("StatusBar1");
    statusPanel_ = new QLabel(this);
    statusPanel_->setObjectName("StatusPanel0");
    statusPanel_->setMinimumWidth(50);
    statusBar()->addWidget(statusPanel_, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    RunTimer = new QTimer(this);
    RunTimer->setObjectName("RunTimer");
    connect(Timer1, &QTimer::timeout, this, [this] {
        RunUserAction([this] { MainFormFirstTick(MainForm1, *this); });
        Render();
    });
    connect(RunTimer, &QTimer::timeout, this, [this] {
        if (commands_.AnimationTick)
            runCommand(commands_.AnimationTick);
    });

    RestorePlacement(*this, placement_);
    Render();
}

TMainForm1::~TMainForm1() = default;

void TMainForm1::Render()
{
    if (auto* b = modeGroup_->button(static_cast<int>(MainForm1.ModeButtonDown)))
        b->setChecked(true);
    if (auto* b = scaleGroup_->button(MainForm1.ScaleDown))
        b->setChecked(true);
    toolBar3_->setEnabled(MainForm1.ToolBar3Enabled);
    TimersChanged();
    StatusLineChanged(false);
}

void TMainForm1::StatusLineChanged(bool repaintNow)
{
    statusPanel_->setText(QString::fromStdString(StateLineText()));
    if (repaintNow)
        statusBar()->repaint(); // a long command blocks the loop; paint now
}

void TMainForm1::SetCanvasCaption(const QString& caption)
{
    if (canvas_)
        canvas_->setWindowTitle(caption);
}

void TMainForm1::runCommand(void (*command)())
{
    if (command)
        RunUserAction(command);
    Render();
}

void TMainForm1::runScale(uint8_t scale)
{
    if (commands_.Scale)
        RunUserAction([&] { commands_.Scale(scale); });
    Render();
}

void TMainForm1::TimersChanged()
{
    SyncTimer(*Timer1, MainForm1.Timer1);
    SyncTimer(*RunTimer, MainForm1.RunTimer);
}

void TMainForm1::CreatePaletteWindow() { palette_ = CreatePalettePlaceholder(*mdiArea_); }

void TMainForm1::CreateCanvasWindow() { canvas_ = CreateCanvasPlaceholder(*mdiArea_); }

void TMainForm1::ShowSplash()
{
    TStartForm splash(splashPicture_, this);
    splash.exec();
}

void TMainForm1::CloseCanvasWindow()
{
    if (canvas_)
        canvas_->close();
}

void TMainForm1::ClosePaletteWindow()
{
    if (palette_)
        palette_->close();
}

void TMainForm1::closeEvent(QCloseEvent* event)
{
    RunUserAction([this] { MainFormClose(MainForm1, *this); });
    SavePlacement(*this, placement_);
    event->accept();
}
