/*
 * Mirrors the core's list of floors in a tab bar and turns clicks on it into floor commands. The
 * handlers go through run, which executes the command, redraws the tabs from the core by Render
 * and then reports the outcome to done_. The tab bar is thus never the source of truth: a tab's
 * index is the floor's index in FloorNames(), and rendering_ tells Render's own changes from the
 * user's.
 */
#include "FloorTabs.h"

#include "platform/UiServices.h"
#include "shell/FloorCommands.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

TFloorTabs::TFloorTabs(std::function<void(bool)> done, QWidget* parent)
    : QWidget(parent), tabs_(new QTabBar(this)), done_(std::move(done))
{
    auto* add = new QToolButton(this);
    add->setObjectName("AddFloorButton");
    tabs_->setObjectName("FloorTabBar");
    add->setText("+");
    add->setToolTip(tr("Новый этаж"));
    add->setAutoRaise(true);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(tabs_);
    row->addWidget(add);
    row->addStretch();

    connect(add, &QToolButton::clicked, this, [this] { run(AddFloorCommand); });
    // Adding, removing or selecting a tab in Render emits this signal too; without the rendering_
    // test a redraw would start a command. k is -1 when no tab is left.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int k) {
        if (!rendering_ && k >= 0)
            run([k] { ShowFloorCommand(std::size_t(k)); });
    });
    connect(tabs_, &QTabBar::tabBarDoubleClicked, this, [this](int k) {
        if (k >= 0)
            run([k] { RenameFloorCommand(std::size_t(k)); });
    });
    connect(tabs_, &QTabBar::customContextMenuRequested, this, &TFloorTabs::showMenu);
    Render();
}

void TFloorTabs::Render()
{
    rendering_ = true;
    const std::vector<std::string> names = FloorNames();
    // Tabs are reused by position: going from three floors to two drops tab 2 and rewrites the
    // texts of 0 and 1, whichever floor was removed.
    while (tabs_->count() > int(names.size()))
        tabs_->removeTab(tabs_->count() - 1);
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QString name = QString::fromStdString(names[k]);
        if (int(k) < tabs_->count())
            tabs_->setTabText(int(k), name);
        else
            tabs_->addTab(name);
    }
    tabs_->setCurrentIndex(int(ShownFloor()));
    setEnabled(FloorsAvailable());
    rendering_ = false;
}

void TFloorTabs::run(const std::function<void()>& command)
{
    const bool ok = RunUserAction(command);
    // Runs after a failure as well, so a tab the user picked in vain gives way to the floor really
    // shown.
    Render();
    done_(ok);
}

void TFloorTabs::showMenu(const QPoint& at)
{
    const int tab = tabs_->tabAt(at);
    if (tab < 0)
        return;
    const std::size_t k = std::size_t(tab);
    QMenu menu(this);
    connect(menu.addAction(tr("Дублировать этаж")), &QAction::triggered, this,
            [this, k] { run([k] { DuplicateFloorCommand(k); }); });
    connect(menu.addAction(tr("Удалить этаж")), &QAction::triggered, this,
            [this, k] { run([k] { RemoveFloorCommand(k); }); });
    menu.addSeparator();
    QAction* up = menu.addAction(tr("Выше"));
    // With three tabs, tab 2 cannot go up and tab 0 cannot go down.
    up->setEnabled(k + 1 < std::size_t(tabs_->count()));
    connect(up, &QAction::triggered, this, [this, k] { run([k] { MoveFloorCommand(k, true); }); });
    QAction* down = menu.addAction(tr("Ниже"));
    down->setEnabled(k > 0);
    connect(down, &QAction::triggered, this, [this, k] { run([k] { MoveFloorCommand(k, false); }); });
    menu.exec(tabs_->mapToGlobal(at));
}
