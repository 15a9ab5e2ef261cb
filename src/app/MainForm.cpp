/*
 * Keeps the frame window in step with the core record MainForm1 and passes user commands to the
 * core. A menu item or button leads to runCommand, which runs the core function through
 * RunUserAction; afterUserAction then calls Render, so the widgets show what the core holds. The
 * constructor builds bars and timers, and Timer1's tick later hands the window to
 * MainFormFirstTick as a TShellWindows. The palette and canvas may be absent, so their pointers
 * are tested before use.
 */
#include "MainForm.h"

#include "FloorTabs.h"

#include "SelectFormView.h"
#include "ShowForm.h"
#include "StartForm.h"
#include "WindowPlacement.h"
#include "editor/SForm.h"
#include "platform/UiServices.h"
#include "document/ProjectInfo.h"
#include "shell/EditCommands.h"
#include "shell/RecentFiles.h"
#include "shell/UnderlayCommands.h"
#include "editor/DetectionZones.h"
#include "editor/Editor.h"
#include "editor/StatusLine.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

TMainForm1::TMainForm1(const TStartupFiles& files, const TMainCommands& commands, QWidget* parent)
    : QMainWindow(parent), commands_(commands), splashPicture_(files.SplashPicture)
{
    setObjectName("MainForm1");
    setWindowTitle("Kvarsel");
    resize(647, 452);

    MainForm1 = TMainForm1State{};
    // Comes before the placements, which take SettingsFile from the record, and before
    // createMenuAndBars, which paints the returned picture behind the tool bars.
    speedBar_ = MainFormCreate(MainForm1, files);
    placement_ = TFormPlacement(MainForm1.SettingsFile, "MainForm");
    selectFormPlacement_ = TFormPlacement(MainForm1.SettingsFile, SelectFormPlacementSection);
    showFormPlacement_ = TFormPlacement(MainForm1.SettingsFile, ShowFormPlacementSection);

    createMenuAndBars();
    statusBar()->setObjectName("StatusBar1");
    statusPanel_ = new QLabel(this);
    statusPanel_->setObjectName("StatusPanel0");
    statusPanel_->setMinimumWidth(50);
    statusBar()->addWidget(statusPanel_, 1);
    measurePanel_ = new QLabel(this);
    measurePanel_->setObjectName("StatusPanel1");
    statusBar()->addPermanentWidget(measurePanel_);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    RunTimer = new QTimer(this);
    RunTimer->setObjectName("RunTimer");
    connect(Timer1, &QTimer::timeout, this, [this] {
        RunUserAction([this] { MainFormFirstTick(MainForm1, *this); });
        // Also after a failed tick, so that the timers follow the record in either case.
        Render();
    });
    connect(RunTimer, &QTimer::timeout, this, &TMainForm1::animationTick);

    RestorePlacement(*this, placement_);
    // Needs the bars, status labels and timers made above, since Render uses their pointers
    // without a test.
    Render();
    // Escape must stop the wave display wherever the focus is, also where a widget keeps the key
    // from the window's shortcut (the menu bar after a menu was used).
    qApp->installEventFilter(this);
}

TMainForm1::~TMainForm1() = default;

void TMainForm1::Render()
{
    // setChecked emits toggled but not clicked, and the commands hang on clicked, so showing the
    // state here starts no command.
    if (auto* b = modeGroup_->button(static_cast<int>(MainForm1.ModeButtonDown)))
        b->setChecked(true);
    if (auto* b = scaleGroup_->button(MainForm1.ScaleDown)) {
        b->setChecked(true);
    } else if (auto* checked = scaleGroup_->checkedButton()) {
        // A far scale the wheel reached has no button: none stays down.
        scaleGroup_->setExclusive(false);
        // An exclusive group refuses to release its checked button, hence the short switch to
        // non-exclusive. With ScaleDown at 8, for example, button(8) is null and this branch runs.
        checked->setChecked(false);
        scaleGroup_->setExclusive(true);
    }
    toolBar3_->setEnabled(MainForm1.ToolBar3Enabled);
    viewMenu_->setEnabled(MainForm1.ToolBar3Enabled);
    TimersChanged();
    StatusLineChanged(false);
    renderPlanState();
    if (selectForm_)
        selectForm_->Render();
}

void TMainForm1::renderPlanState()
{
    // Qt has already flipped the mark of a clicked check item. Setting it from the core puts it
    // back when the command failed or changed nothing.
    showProgress_->setChecked(MainForm1.ShowAnalysisProgress);
    detectionZones_->setChecked(DetectionZonesShown());
    cutOpenings_->setChecked(Editor.Options.CutOpenings);
    keepTool_->setChecked(Editor.Options.KeepTool);
    lockWalls_->setChecked(Editor.Options.WallsLocked);
    for (QAction* a : underlayActions_)
        a->setEnabled(HasUnderlay());
    underlayLayers_->setEnabled(UnderlayHasLayers());
    showUnderlay_->setChecked(UnderlayShown());
    lockUnderlay_->setChecked(UnderlayLocked());
    showFloorBelow_->setChecked(Editor.Options.FloorBelowShown);
    buildingAnalysis_->setEnabled(Plan().Floors.Several());
    undoAction_->setText(QString::fromStdString(UndoMenuText()));
    // Replaces the enabled state addCommand gave the item, so the function pointer is tested again
    // here.
    undoAction_->setEnabled(commands_.Undo && UndoAvailable());
    redoAction_->setText(QString::fromStdString(RedoMenuText()));
    redoAction_->setEnabled(commands_.Redo && RedoAvailable());
    if (floorTabs_)
        floorTabs_->Render();
    if (canvas_) {
        // Qt puts the modified star where "[*]" stands, and setWindowModified expects the mark to
        // be in the title already.
        canvas_->setWindowTitle(QString::fromStdString(CanvasCaption()) + "[*]");
        canvas_->setWindowModified(PlanModified());
    }
    recentMenu_->clear();
    const std::vector<std::string> files = RecentFiles();
    recentMenu_->setEnabled(!files.empty() && commands_.OpenFile);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString file = QString::fromStdString(files[i]);
        // The number becomes the access key: the first file reads "&1 name" and opens with the 1
        // key.
        QAction* a = recentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(file));
        // The name is copied into the handler because the local list is gone by the time the user
        // picks an entry.
        connect(a, &QAction::triggered, this, [this, name = files[i]] {
            afterUserAction(RunUserAction([&] { commands_.OpenFile(name); }));
        });
    }
}

void TMainForm1::afterUserAction(bool ok)
{
    Render();
    if (!ok && showForm_)
        showForm_->PaintBox1->update();
}

void TMainForm1::StatusLineChanged(bool repaintNow)
{
    statusPanel_->setText(QString::fromStdString(StateLineText()));
    measurePanel_->setText(QString::fromStdString(MeasureLineText()));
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
    // Escape has no menu item to disable, so its null pointer can arrive here; then nothing runs
    // and nothing is redrawn.
    if (command)
        afterUserAction(RunUserAction(command));
}

void TMainForm1::runScale(uint8_t scale)
{
    if (commands_.Scale)
        afterUserAction(RunUserAction([&] { commands_.Scale(scale); }));
}

void TMainForm1::animationTick()
{
    // A tick presents its own picture and changes nothing else the windows show, unless it fails.
    if (commands_.AnimationTick && !RunUserAction(commands_.AnimationTick))
        afterUserAction(false);
}

void TMainForm1::TimersChanged()
{
    SyncTimer(*Timer1, MainForm1.Timer1);
    SyncTimer(*RunTimer, MainForm1.RunTimer);
}

// A child the user can move and size but not close, minimise or maximise. Without a stored
// placement it takes its design size, and the position given or else one the frame finds free.
QMdiSubWindow* TMainForm1::addChild(QWidget* content, const QString& caption, const QSize& size,
                                    std::optional<QPoint> at, const TFormPlacement& placement)
{
    auto* child = mdiArea_->addSubWindow(content, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The system menu would offer Close and the size commands that the window flags leave out.
    child->setSystemMenu(nullptr);
    child->setWindowTitle(caption);
    child->resize(size);
    if (at)
        child->move(*at);
    // After the design size and position, so that a stored placement wins over them, and before
    // show, so that the child does not jump.
    RestorePlacement(*child, placement);
    child->installEventFilter(this);
    child->show();
    return child;
}

void TMainForm1::CreatePaletteWindow()
{
    // The view has no parent here; the MDI child made in addChild takes ownership of it.
    selectForm_ = new TSelectFormView([this] { afterUserAction(true); });
    selectForm_->SetDropped([this](QPoint global) {
        // Tested at the time of the drop, as the palette can exist without a canvas.
        if (showForm_)
            showForm_->DropAt(global);
    });
    palette_ = addChild(selectForm_, QCoreApplication::translate("Palette", SelectFormCaption), {SelectFormWidth, SelectFormHeight},
                        QPoint(SelectFormLeft, SelectFormTop), selectFormPlacement_);
}

void TMainForm1::CreateCanvasWindow()
{
    showForm_ = new TShowForm1([this](bool ok) { afterUserAction(ok); });
    floorTabs_ = new TFloorTabs([this](bool ok) { afterUserAction(ok); });
    showForm_->ShowAbove(floorTabs_);
    canvas_ = addChild(showForm_, QString::fromStdString(CanvasCaption()), {ShowFormWidth, ShowFormHeight}, std::nullopt,
                       showFormPlacement_);
    showForm_->Register(); // only now may the surface size and paint it
}

void TMainForm1::ShowSplash()
{
    TStartForm splash(splashPicture_, this);
    splash.exec();
}

void TMainForm1::CloseCanvasWindow()
{
    if (!canvas_)
        return;
    // Saved first, because a child made by addSubWindow is deleted once it closes.
    SavePlacement(*canvas_, showFormPlacement_);
    // Without this flag eventFilter would refuse the close below. It stays set, so from here on
    // either child may close.
    closingChildren_ = true;
    canvas_->close();
}

void TMainForm1::ClosePaletteWindow()
{
    if (!palette_)
        return;
    SavePlacement(*palette_, selectFormPlacement_);
    closingChildren_ = true;
    palette_->close();
}

bool TMainForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && WaveDisplayRunning(MainForm1)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        // An MDI child is no window of its own, so its widgets count as part of this one, while a
        // dialog keeps its Escape. Shift+Escape also passes through.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget && widget->window() == this) {
            runCommand(commands_.Escape);
            return true;
        }
    }
    if (event->type() == QEvent::Close && !closingChildren_ && (watched == palette_ || watched == canvas_)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm1::closeEvent(QCloseEvent* event)
{
    // A changed plan is offered for saving; Cancel, or a save that did not happen, keeps the
    // program open.
    bool mayClose = false;
    // mayClose stays false if the command stops with an error, so a failed query keeps the program
    // open as Cancel does.
    const bool ok = RunUserAction([&] { mayClose = CloseQueryCommand(); });
    if (!ok || !mayClose) {
        afterUserAction(ok);
        event->ignore();
        return;
    }
    // The result is not looked at: an error while shutting down is no reason to stay open.
    RunUserAction([this] { MainFormClose(MainForm1, *this); });
    SavePlacement(*this, placement_);
    event->accept();
}
