#pragma once
// The MDI frame window: menu, three tool bars, status bar and timers. It shows the core record
// MainForm1 and hands every command to a core function through RunUserAction.
#include "MainCommands.h"
#include "PlanCheckDock.h"
#include "SelectFormView.h"
#include "ShowForm.h"
#include "shell/MainForm.h"
#include "shell/Settings.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <vector>

class QAbstractButton;
class TFloorTabs;
class QAction;
class QButtonGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

class TMainForm1 : public QMainWindow, public TShellWindows {
    Q_OBJECT
public:
    // Creates the window: the first stage of start-up. Timer1 runs the second.
    TMainForm1(const TStartupFiles& files, const TMainCommands& commands, QWidget* parent = nullptr);
    ~TMainForm1() override;

    // Shows the core state: MainForm1 (the buttons that are down or enabled, the timers, the
    // status line) and the palette.
    void Render();
    // Panel 0 of the status bar follows StateLineText(); repaintNow paints it at once.
    void StatusLineChanged(bool repaintNow);
    // The canvas window's caption is the project name.
    void SetCanvasCaption(const QString& caption);
    // Opens the list of the plan check's findings, or shows it afresh.
    void ShowPlanCheck();
    // Scrolls the canvas so that the plan area (plan units) is in view.
    void ScrollCanvasTo(const QRect& planArea);

    QMdiArea* MdiArea() const { return mdiArea_; }
    QMdiSubWindow* PaletteWindow() const { return palette_; }
    QMdiSubWindow* CanvasWindow() const { return canvas_; }
    TSelectFormView* PaletteView() const { return selectForm_; }
    TShowForm1* CanvasView() const { return showForm_; }
    const QImage& ToolbarPicture() const { return speedBar_; }

    // TShellWindows
    void TimersChanged() override;
    void CreatePaletteWindow() override;
    void CreateCanvasWindow() override;
    void ShowSplash() override;
    void CloseCanvasWindow() override;
    void ClosePaletteWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The children have no close box; a close that reaches them otherwise is refused.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenuAndBars();
    // The Edit menu, the recent files and the canvas caption follow the plan.
    void renderPlanState();
    QAction* addCommand(QMenu* menu, const QString& text, const QString& hint, void (*handler)());
    QAbstractButton* addModeButton(QToolBar* bar, const char* name, const QString& hint, void (*handler)());
    void runCommand(void (*command)());
    void runScale(uint8_t scale);
    // "Язык интерфейса" with its three exclusive choices, the saved one checked.
    void addLanguageMenu(QMenu* parent);
    void animationTick();
    // After a user action: everything shows the state reached; after an error the plan is
    // painted afresh, since the action may have stopped before presenting it.
    void afterUserAction(bool ok);
    QMdiSubWindow* addChild(QWidget* content, const QString& caption, const QSize& size, std::optional<QPoint> at,
                            const TFormPlacement& placement);

    TMainCommands commands_;
    QString splashPicture_;
    QImage speedBar_;
    TFormPlacement placement_;
    TFormPlacement selectFormPlacement_;
    TFormPlacement showFormPlacement_;

    QMdiArea* mdiArea_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr; // the zoom commands, enabled with the scale buttons
    QAction* showProgress_ = nullptr;
    QAction* detectionZones_ = nullptr;
    QAction* lockWalls_ = nullptr;
    QAction* cutOpenings_ = nullptr;
    QAction* keepTool_ = nullptr;
    QMenu* underlayMenu_ = nullptr;
    QAction* showUnderlay_ = nullptr;
    QAction* showFloorBelow_ = nullptr;
    QAction* buildingAnalysis_ = nullptr;
    QAction* lockUnderlay_ = nullptr;
    QAction* underlayLayers_ = nullptr; // enabled for a DXF underlay only
    std::vector<QAction*> underlayActions_; // enabled while the plan has an underlay
    QPointer<TPlanCheckDock> planCheck_;
    QToolBar* toolBar1_ = nullptr;
    QToolBar* toolBar2_ = nullptr;
    QToolBar* toolBar3_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;  // RunButton, ShowDurabBtn, StopButton
    QButtonGroup* scaleGroup_ = nullptr; // SpeedButton1..3, ids 1, 2, 4
    QLabel* statusPanel_ = nullptr;
    QLabel* measurePanel_ = nullptr; // where the point in hand lands, lengths in metres
    QTimer* Timer1 = nullptr;   // second stage of start-up
    QTimer* RunTimer = nullptr; // animation of the wave display
    QPointer<QMdiSubWindow> palette_;
    QPointer<QMdiSubWindow> canvas_;
    QPointer<TSelectFormView> selectForm_;
    QPointer<TShowForm1> showForm_;
    QPointer<TFloorTabs> floorTabs_; // over the canvas
    bool closingChildren_ = false; // the main window is closing them
};
