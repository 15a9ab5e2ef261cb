// The main window's menu and its cool bar with the three tool bars.
#include "MainForm.h"
#include "ToolIcons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

// The strip that holds the tool bars, tiled with the start-up picture when there is one.
class TCoolBar : public QWidget {
public:
    // A null image gives a null pixmap, which paintEvent takes as "no picture".
    TCoolBar(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(QPixmap::fromImage(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture_.isNull())
            return;
        QPainter p(this);
        p.drawTiledPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

// Makes one fixed-width tool bar in the strip. The bar gets its parent from the row's layout, and
// its transparent style lets the strip's picture show through.
QToolBar* addBand(QHBoxLayout* row, const char* name, int width)
{
    auto* bar = new QToolBar;
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize({24, 24});
    bar->setFixedWidth(width);
    bar->setStyleSheet("QToolBar { background: transparent; border: none; }");
    row->addWidget(bar);
    return bar;
}

// Makes a button that stays down and registers it under id, the number by which Render finds it
// again through group->button(id). The caller connects the click, since mode and scale buttons run
// different handlers.
QToolButton* addSpeedButton(QToolBar* bar, QButtonGroup* group, int id, const char* name, const QString& hint)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    bar->addWidget(button);
    group->addButton(button, id);
    return button;
}

} // namespace

// Adds a menu item that runs handler through runCommand. A null handler leaves it disabled, though
// renderPlanState later sets the state of the items that depend on the plan. Menus do not show
// tool tips by default; the hint appears where the same action also sits on a tool bar.
QAction* TMainForm1::addCommand(QMenu* menu, const QString& text, const QString& hint, void (*handler)())
{
    auto* action = menu->addAction(text);
    action->setToolTip(hint);
    action->setEnabled(handler != nullptr);
    connect(action, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    return action;
}

QAbstractButton* TMainForm1::addModeButton(QToolBar* bar, const char* name, const QString& hint,
                                           void (*handler)())
{
    // The count before adding is the new id: RunButton gets 0, ShowDurabBtn 1 and StopButton 2.
    // Render looks a button up by the number of ModeButtonDown, so adding the buttons in another
    // order would press the wrong one.
    const int id = modeGroup_->buttons().size(); // the TModeButton order
    auto* button = addSpeedButton(bar, modeGroup_, id, name, hint);
    button->setEnabled(handler != nullptr);
    // Connected to clicked, which setChecked does not emit, so Render can press the button without
    // running its command.
    connect(button, &QToolButton::clicked, this, [this, handler] { runCommand(handler); });
    return button;
}

// Builds the menus, the strip of tool bars and the MDI area once, from the constructor. It stores
// the actions and groups that Render updates later, so it has to finish before the first Render.
// Items that also stand on a tool bar are made in the menus first and reused there.
void TMainForm1::createMenuAndBars()
{
    const TMainCommands& c = commands_;
    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    QMenu* edit = menuBar()->addMenu(tr("&Правка"));
    QMenu* setup = menuBar()->addMenu(tr("&Настройка"));
    viewMenu_ = menuBar()->addMenu(tr("&Вид"));
    QMenu* analysis = menuBar()->addMenu(tr("Анализ"));
    QMenu* help = menuBar()->addMenu(tr("&Помощь"));
    // Latin accelerators beside the Cyrillic ones, so that Alt+F opens "Файл" in either layout.
    const std::pair<QMenu*, Qt::Key> latin[] = {
        {file, Qt::Key_F}, {edit, Qt::Key_E}, {setup, Qt::Key_S}, {viewMenu_, Qt::Key_V}, {help, Qt::Key_H}};
    for (const auto& [menu, key] : latin) {
        menu->setObjectName(QString("Menu") + QLatin1Char(char(key))); // MenuF, MenuE, …: tests find them
        auto* opener = new QAction(this);
        opener->setShortcut(QKeySequence(Qt::ALT | key));
        // The menu is captured under its own name by an initialiser, as C++17 does not allow a
        // structured binding to be captured directly.
        connect(opener, &QAction::triggered, this,
                [this, menu = menu] { menuBar()->setActiveAction(menu->menuAction()); });
        // The action stands in no menu; adding it to the window is what makes its shortcut work.
        addAction(opener);
    }

    // Kept in a local because ToolBar1 shows the same action further down, as it does for open,
    // save, params, helpAction and about.
    QAction* newProject = addCommand(file, tr("&Новый проект"), tr("Новый проект"), c.NewProject);
    QAction* open = addCommand(file, tr("&Открыть"), tr("Открыть проект"), c.OpenProject);
    addCommand(file, tr("Со&хранить"), tr("Сохранить проект"), c.SaveProject)->setShortcut(QKeySequence::Save);
    QAction* save = addCommand(file, tr("&Сохранить как"), tr("Сохранить проект как"), c.SaveProjectAs);
    file->addSeparator();
    addCommand(file, tr("Экспорт отчёта в PDF…"), tr("Сохранить отчет об анализе в PDF"), c.ExportReport)
        ->setObjectName("ExportReportAction");
    addCommand(file, tr("Печать отчёта…"), tr("Напечатать отчет об анализе"), c.PrintReport)
        ->setObjectName("PrintReportAction");
    addCommand(file, tr("Экспорт плана…"), tr("Сохранить план как рисунок PNG или SVG"), c.ExportPlan)
        ->setObjectName("ExportPlanAction");
    addCommand(file, tr("Импорт DXF…"), tr("Взять стены, двери и окна из чертежа DXF"), c.ImportDxf)
        ->setObjectName("ImportDxfAction");
    file->addSeparator();
    underlayMenu_ = file->addMenu(tr("Подложка"));
    underlayMenu_->setObjectName("UnderlayMenu");
    // Stays out of underlayActions_, since loading must be possible while the plan has no
    // underlay.
    addCommand(underlayMenu_, tr("Загрузить…"), tr("Положить под план рисунок, страницу PDF или чертёж DXF"), c.LoadUnderlay)
        ->setObjectName("LoadUnderlayAction");
    // Items that make sense only with an underlay; renderPlanState switches the whole list by
    // HasUnderlay(). A braced list is evaluated from left to right, so the items enter the menu in
    // the order written. Lock, remove and show join the list below, which makes eight.
    underlayActions_ = {
        addCommand(underlayMenu_, tr("Калибровать по двум точкам"),
                   tr("Указать две точки подложки и расстояние между ними"), c.CalibrateUnderlay),
        addCommand(underlayMenu_, tr("Совместить с сеткой"), tr("Перенести точку подложки в узел сетки"),
                   c.PlaceUnderlay),
        addCommand(underlayMenu_, tr("Выровнять по стене"), tr("Повернуть подложку по двум точкам вдоль стены"),
                   c.StraightenUnderlay),
        addCommand(underlayMenu_, tr("Масштаб листа…"), tr("Масштаб страницы PDF: 1:50, 1:100 или 1:200"),
                   c.UnderlaySheetScale),
        addCommand(underlayMenu_, tr("Прозрачность…"), tr("Непрозрачность подложки в процентах"), c.UnderlayOpacity)};
    // Kept apart from the list because it has a narrower condition, UnderlayHasLayers().
    underlayLayers_ = addCommand(underlayMenu_, tr("Слои…"), tr("Показать или скрыть слои чертежа DXF"),
                                 c.UnderlayLayers);
    underlayLayers_->setObjectName("UnderlayLayersAction");
    lockUnderlay_ = addCommand(underlayMenu_, tr("Закрепить подложку"), tr("Запретить калибровку подложки"),
                               c.LockUnderlay);
    lockUnderlay_->setObjectName("LockUnderlayAction");
    lockUnderlay_->setCheckable(true);
    underlayActions_.push_back(lockUnderlay_);
    underlayMenu_->addSeparator();
    underlayActions_.push_back(
        addCommand(underlayMenu_, tr("Удалить"), tr("Убрать подложку из плана"), c.RemoveUnderlay));
    file->addSeparator();
    // Left empty here; renderPlanState clears and refills it on each Render.
    recentMenu_ = file->addMenu(tr("Последние файлы"));
    recentMenu_->setObjectName("RecentFilesMenu");
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Выход"));
    quit->setObjectName("ExitAction");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Goes through close() and so through closeEvent, which asks about a changed plan just as
    // closing the frame does.
    connect(quit, &QAction::triggered, this, &QWidget::close);
    newProject->setShortcut(QKeySequence::New);
    open->setShortcut(QKeySequence::Open);

    undoAction_ = addCommand(edit, tr("Отменить"), tr("Отменить"), c.Undo);
    undoAction_->setObjectName("UndoAction");
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = addCommand(edit, tr("Повторить"), tr("Повторить"), c.Redo);
    redoAction_->setObjectName("RedoAction");
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    // These items differ only in text, name, keys and function, so one loop makes them, with the
    // text serving as the hint too. Their order here is the order in the menu.
    const std::tuple<QString, const char*, QKeySequence, void (*)()> clipboard[] = {
        {tr("Копировать"), "CopyAction", QKeySequence(Qt::CTRL | Qt::Key_C), c.Copy},
        {tr("Вырезать"), "CutAction", QKeySequence(Qt::CTRL | Qt::Key_X), c.Cut},
        {tr("Вставить"), "PasteAction", QKeySequence(Qt::CTRL | Qt::Key_V), c.Paste},
        {tr("Дублировать"), "DuplicateAction", QKeySequence(Qt::CTRL | Qt::Key_D), c.Duplicate},
        {tr("Выделить всё"), "SelectAllAction", QKeySequence(Qt::CTRL | Qt::Key_A), c.SelectAll}};
    for (const auto& [text, name, keys, handler] : clipboard) {
        QAction* a = addCommand(edit, text, text, handler);
        a->setObjectName(name);
        a->setShortcut(keys);
    }
    edit->addSeparator();
    lockWalls_ = addCommand(edit, tr("Закрепить стены и проёмы"),
                            tr("Стены, двери и окна нельзя выделить, сдвинуть или удалить"), c.LockWalls);
    lockWalls_->setObjectName("LockWallsAction");
    // The item flips its own mark on a click before the command runs; renderPlanState then sets it
    // from Editor.Options.WallsLocked. The other check items work the same way, each with its own
    // core value.
    lockWalls_->setCheckable(true);
    auto* escape = new QAction(this);
    escape->setObjectName("EscapeAction");
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    // Works wherever the focus is within this window, but leaves Escape in a separate dialog to
    // that dialog.
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, [this] { runCommand(commands_.Escape); });
    addAction(escape);
    QAction* params =
        addCommand(setup, tr("&Дополнительные параметры"), tr("Дополнительные параметры"), c.ProjectParameters);
    setup->addSeparator();
    cutOpenings_ = addCommand(setup, tr("Врезать проёмы в стены"),
                              tr("Дверь или окно, поставленные на стену, вырезают её часть под собой"), c.CutOpenings);
    cutOpenings_->setObjectName("CutOpeningsAction");
    cutOpenings_->setCheckable(true);
    keepTool_ = addCommand(setup, tr("Инструмент остаётся выбранным"),
                           tr("После размещения инструмент не сменяется редактированием до Escape"), c.KeepTool);
    keepTool_->setObjectName("KeepToolAction");
    keepTool_->setCheckable(true);
    // Shares its function with ShowDurabBtn, as the wave display item does with RunButton.
    // Choosing the menu item does not press the button; the Render after the command does, from
    // ModeButtonDown.
    addCommand(analysis, tr("Анализ прочности"), tr("Выполнить анализ\nпрочности системы"), c.StrengthAnalysis);
    // Enabled by renderPlanState only when the plan has several floors.
    buildingAnalysis_ = addCommand(analysis, tr("Анализ здания"), tr("Проанализировать все этажи по очереди"),
                                   c.BuildingAnalysis);
    buildingAnalysis_->setObjectName("BuildingAnalysisAction");
    addCommand(analysis, tr("Проверка утановки детекторов"), tr("Показать волновое распределение"), c.WaveDisplay);
    addCommand(analysis, tr("Проверка плана"), tr("Найти в чертеже ошибки, искажающие анализ"), c.PlanCheck)
        ->setShortcut(QKeySequence(Qt::Key_F7));
    detectionZones_ = addCommand(analysis, tr("Зоны обнаружения"),
                                 tr("Показать, какую часть помещений видят детекторы"), c.DetectionZones);
    detectionZones_->setObjectName("DetectionZonesAction");
    detectionZones_->setCheckable(true);
    analysis->addSeparator();
    showProgress_ = addCommand(analysis, tr("Показывать ход анализа"), tr("Рисовать сеть и контуры по ходу анализа"),
                               c.ShowAnalysisProgress);
    showProgress_->setObjectName("ShowAnalysisProgressAction");
    showProgress_->setCheckable(true);
    QAction* actualSize = viewMenu_->addAction(tr("Масштаб 1:1"));
    actualSize->setObjectName("ActualSizeAction");
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // Calls the canvas view directly, without runCommand, so no RunUserAction or Render follows
    // from here. The menu exists before the canvas does, hence the test.
    connect(actualSize, &QAction::triggered, this, [this] {
        if (showForm_)
            showForm_->ActualSize();
    });
    QAction* fit = viewMenu_->addAction(tr("По размеру окна"));
    fit->setObjectName("FitToWindowAction");
    connect(fit, &QAction::triggered, this, [this] {
        if (showForm_)
            showForm_->FitToWindow();
    });
    viewMenu_->addSeparator();
    showUnderlay_ = addCommand(viewMenu_, tr("Подложка"), tr("Показать или скрыть подложку"), c.ShowUnderlay);
    showUnderlay_->setObjectName("ShowUnderlayAction");
    showUnderlay_->setCheckable(true);
    // Stands in the View menu but depends on an underlay like the items of the underlay menu, so
    // it shares their list.
    underlayActions_.push_back(showUnderlay_);
    showFloorBelow_ = addCommand(viewMenu_, tr("Показать этаж ниже"), tr("Показать нижний этаж бледно под планом"),
                                 c.ShowFloorBelow);
    showFloorBelow_->setObjectName("ShowFloorBelowAction");
    showFloorBelow_->setCheckable(true);
    viewMenu_->addSeparator();
    addLanguageMenu(viewMenu_);
    QAction* helpAction = addCommand(help, tr("Справка"), tr("Справка"), c.Help);
    helpAction->setObjectName("HelpAction");
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* about = addCommand(help, tr("О программе"), tr("О программе"), c.About);

    auto* cool = new TCoolBar(speedBar_, this);
    cool->setObjectName("CoolBar1");
    auto* row = new QHBoxLayout(cool);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);

    toolBar1_ = addBand(row, "ToolBar1", 283);
    // The tool bar shows the menus' own actions, so each button has its item's handler, hint and
    // enabled state with nothing to keep in step.
    const std::pair<QAction*, TToolIcon> tools[] = {
        {newProject, TToolIcon::New}, {open, TToolIcon::Open},     {save, TToolIcon::Save},
        {params, TToolIcon::Params},  {helpAction, TToolIcon::Help}, {about, TToolIcon::About}};
    // Runs parallel to tools: entry 3 is params and AddParamButton. A tool added to one list needs
    // its name at the same place in the other, and the loop's count of 6 raised.
    const char* toolNames[] = {"NewButton1", "LoadButton1", "SaveButton", "AddParamButton", "ToolButton5",
                               "ToolButton3"};
    for (int i = 0; i < 6; ++i) {
        tools[i].first->setIcon(ToolIcon(tools[i].second));
        toolBar1_->addAction(tools[i].first);
        // The button exists only after addAction has made it, so its name is set last.
        toolBar1_->widgetForAction(tools[i].first)->setObjectName(toolNames[i]);
    }

    toolBar2_ = addBand(row, "ToolBar2", 167);
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->setExclusive(true);
    // This call and the two after it fix the ids 0, 1 and 2 in the mode group.
    addModeButton(toolBar2_, "RunButton", tr("Показать волновое распределение"), c.WaveDisplay)
        ->setIcon(ToolIcon(TToolIcon::Waves));
    addModeButton(toolBar2_, "ShowDurabBtn", tr("Выполнить анализ\nпрочности системы"), c.StrengthAnalysis)
        ->setIcon(ToolIcon(TToolIcon::Analysis));
    addModeButton(toolBar2_, "StopButton", tr("Режим редактирования"), c.EditMode)
        ->setIcon(ToolIcon(TToolIcon::EditMode));

    toolBar3_ = addBand(row, "ToolBar3", 181);
    scaleGroup_ = new QButtonGroup(this);
    // One scale button is down at a time; Render lifts this for a moment when the scale in use has
    // no button.
    scaleGroup_->setExclusive(true);
    // The number is the button's id, its label and the argument of the scale command at once:
    // SpeedButton3 has id 4, reads "1:4" and calls runScale(4), and Render presses it when
    // ScaleDown is 4.
    const std::pair<const char*, uint8_t> scales[] = {{"SpeedButton1", 1}, {"SpeedButton2", 2}, {"SpeedButton3", 4}};
    for (const auto& [name, scale] : scales) {
        auto* button = addSpeedButton(toolBar3_, scaleGroup_, scale, name, tr("Масштаб"));
        button->setText(QString("1:%1").arg(scale));
        button->setMinimumWidth(40);
        button->setEnabled(c.Scale != nullptr);
        // The scale is copied into the handler, since the loop variable is gone when the click
        // comes.
        connect(button, &QToolButton::clicked, this, [this, s = scale] { runScale(s); });
    }
    // Takes the spare width so that the bands stay at the left. They fill 283 + 167 + 181 = 631 of
    // the 647 pixels the frame starts with, before margins and spacing.
    row->addStretch(1);

    mdiArea_ = new QMdiArea;
    mdiArea_->setObjectName("MdiArea");
    // Children reaching past the frame are scrolled to, as in any MDI frame.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(cool);
    // Only the MDI area has a stretch factor, so it takes the height the strip of tool bars
    // leaves. The layout also gives it its parent, as it was made without one.
    column->addWidget(mdiArea_, 1);
    setCentralWidget(central);
}
