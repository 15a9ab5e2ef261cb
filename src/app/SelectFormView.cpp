/*
 * Mirrors the core's SelectForm record as Qt widgets: two tabs, each with a column of tool buttons
 * above a stack of property pages, and a dimensions view below. A click or edit goes through
 * change(), which runs the action on the core inside RunUserAction and then refreshes through the
 * owner's callback, or through Render() when there is none. Render() copies the other way, from
 * core to widgets, with signals blocked where they could be taken for a user change. The tool
 * buttons keep raw pointers into SelectForm, so that record must outlive the window.
 */
#include "SelectFormView.h"

#include "DimensionsView.h"
#include "ToolIcons.h"
#include "platform/UiServices.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// A member pointer names the button without needing its address when the table is built; lookOf
// applies it to SelectForm.
struct TToolLook {
    TSpeedButton TSelectForm::*Button;
    const char* Name;
    std::optional<TToolIcon> Icon; // the room tools carry a picture beside the caption
};

// The order here does not set the order on screen, which comes from TToolPanel::Buttons. A button
// without a row gets an empty object name and no icon.
const TToolLook ToolLooks[] = {
    {&TSelectForm::MouseButton1, "MouseButton1", TToolIcon::EditMode},
    {&TSelectForm::WallButton1, "WallButton1", TToolIcon::Wall},
    {&TSelectForm::RoomOutlineButton, "RoomOutlineButton", TToolIcon::RoomOutline},
    {&TSelectForm::RulerButton, "RulerButton", TToolIcon::Ruler},
    {&TSelectForm::DoorButton1, "DoorButton1", TToolIcon::Door},
    {&TSelectForm::WindowButton1, "WindowButton1", TToolIcon::Window},
    {&TSelectForm::FoursButton1, "FoursButton1", TToolIcon::OtherObject},
    {&TSelectForm::ExpensiveBoxButton1, "ExpensiveBoxButton1", TToolIcon::ProtectedObject},
    {&TSelectForm::DeviceEditMode, "DeviceEditMode", std::nullopt},
    {&TSelectForm::MoveDetButton, "MoveDetButton", std::nullopt},
    {&TSelectForm::PerimButton, "PerimButton", std::nullopt},
    {&TSelectForm::CentralControlButton, "CentralControlButton", std::nullopt},
    {&TSelectForm::RoomEditMode, "RoomEditMode", std::nullopt},
};

const TToolLook& lookOf(const TSpeedButton* button)
{
    for (const TToolLook& look : ToolLooks)
        if (&(SelectForm.*look.Button) == button)
            return look;
    static const TToolLook none{nullptr, "", std::nullopt};
    return none;
}

// A notebook as tall as its page on show, so that only a long page scrolls.
void showPage(QStackedWidget* notebook, int index)
{
    // For the first page this return is right from the start, since notebook() already gives page
    // 0 the preferred height.
    if (notebook->currentIndex() == index)
        return;
    notebook->setCurrentIndex(index);
    // A stacked widget's size hint takes in every page except in directions where the policy is
    // Ignored. Pages 200, 900 and 400 high with the first on show give 200 rather than 900.
    for (int i = 0; i < notebook->count(); ++i)
        notebook->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                           i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    notebook->updateGeometry();
}

} // namespace

TSelectFormView::TSelectFormView(std::function<void()> changed, QWidget* parent)
    : QWidget(parent), changed_(std::move(changed))
{
    setObjectName("SelectForm");
    QFont small = font();
    small.setPixelSize(11); // the palette is narrow: the design font is a small one
    setFont(small);

    tabbedNotebook1_ = new QTabWidget;
    tabbedNotebook1_->setObjectName("TabbedNotebook1");
    tabbedNotebook1_->setDocumentMode(true);
    // Both tabs side by side in the narrow window, as the design has them.
    tabbedNotebook1_->tabBar()->setUsesScrollButtons(false);
    tabbedNotebook1_->tabBar()->setExpanding(true);
    tabbedNotebook1_->tabBar()->setStyleSheet("QTabBar::tab { padding: 3px 2px; }");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tabbedNotebook1_);
    dimensions_ = new TDimensionsView([this] {
        if (changed_)
            changed_();
        else
            Render();
    });
    column->addWidget(dimensions_);

    // One row per tab: items is called with a page number to get that page's controls, and shown
    // is where the finished notebook is stored.
    struct Side {
        const char* panel;
        TToolPanel& tools;
        const char* notebook;
        int pages;
        std::vector<TPageItem> (TSelectForm::*items)(int);
        QStackedWidget** shown;
    };
    const Side sides[] = {
        {"Panel1", SelectForm.Panel1, "TabbedNotebook2", 7, &TSelectForm::RoomPageItems, &tabbedNotebook2_},
        {"Panel2", SelectForm.Panel2, "TabbedNotebook3", 3, &TSelectForm::DevicePageItems, &tabbedNotebook3_},
    };
    // i also picks the tab caption from TabbedNotebook1.Pages, so the rows must keep the order of
    // the core's pages.
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        const Side& side = sides[i];
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        layout->addWidget(toolPanel(side.panel, side.tools, group));
        *side.shown = notebook(side.notebook, side.pages, side.items);
        // Pages taller than the window scroll rather than squeeze their controls.
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QString(side.notebook) + "Scroll");
        scroll->setWidget(*side.shown);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(scroll, 1);
        tabbedNotebook1_->addTab(page, PaletteText(SelectForm.TabbedNotebook1.Pages[i]));
    }
    // Connected after the tabs are added: the first addTab emits currentChanged(0), which would
    // overwrite the core's PageIndex before Render() reads it.
    connect(tabbedNotebook1_, &QTabWidget::currentChanged, this,
            [this](int index) { change([index] { SelectForm.TabbedNotebook1.SetPageIndex(index); }); });
    Render();
}

QWidget* TSelectFormView::toolPanel(const char* name, TToolPanel& panel, QButtonGroup* group)
{
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (TSpeedButton* state : panel.Buttons) {
        const TToolLook& look = lookOf(state);
        auto* button = new QToolButton;
        button->setObjectName(look.Name);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setText(PaletteText(state->Caption));
        button->setToolTip(PaletteText(state->Hint));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (look.Icon) {
            button->setIcon(ToolIcon(*look.Icon));
            button->setIconSize({20, 20});
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        } else {
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        group->addButton(button);
        layout->addWidget(button);
        // The filter catches a release outside the button, for which no clicked signal comes.
        button->installEventFilter(this);
        // clicked, unlike toggled, is not emitted by setChecked, so Render() cannot set off a
        // Click.
        connect(button, &QToolButton::clicked, this, [this, state] { change([state] { state->Click(); }); });
        tools_.push_back({state, button});
    }
    return box;
}

QStackedWidget* TSelectFormView::notebook(const char* name, int pages,
                                          std::vector<TPageItem> (TSelectForm::*items)(int))
{
    auto* stack = new QStackedWidget;
    stack->setObjectName(name);
    const TUserChange pageChange = [this](const std::function<void()>& action) { change(action); };
    for (int i = 0; i < pages; ++i) {
        auto* page = new TPalettePage((SelectForm.*items)(i), pageChange);
        page->setObjectName(QString("%1Page%2").arg(name).arg(i));
        page->setSizePolicy(QSizePolicy::Preferred, i == 0 ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        stack->addWidget(page);
        pages_.push_back(page);
    }
    return stack;
}

void TSelectFormView::change(const std::function<void()>& action)
{
    // The result is not used: after a failed action the refresh still runs and puts the widgets
    // back to what the core holds.
    RunUserAction(action);
    if (changed_)
        changed_();
    else
        Render();
}

bool TSelectFormView::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the release to the button that was pressed, even when the mouse is elsewhere by
    // then. On a button of 100 by 24, a release at (50, 10) is left to clicked, and one at (150,
    // 10) is handled here.
    if (event->type() == QEvent::MouseButtonRelease && dropped_) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* button = qobject_cast<QToolButton*>(watched);
        const auto tool = std::ranges::find(tools_, button, &TToolView::Button);
        if (button && tool != tools_.end() && mouse->button() == Qt::LeftButton && button->isEnabled() &&
            !button->rect().contains(mouse->position().toPoint())) {
            // Taken before change(), whose refresh may move or hide the button.
            const QPoint global = button->mapToGlobal(mouse->position().toPoint());
            change([state = tool->State] { state->Click(); });
            dropped_(global);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSelectFormView::Render()
{
    for (const TToolView& tool : tools_) {
        const QSignalBlocker block(tool.Button);
        tool.Button->setVisible(tool.State->Visible);
        tool.Button->setEnabled(tool.State->Enabled);
        // Only true is written: in an exclusive group the checked button cannot be unchecked
        // directly.
        if (tool.State->Down)
            tool.Button->setChecked(true); // the group releases the others
    }
    {
        // Without the blocker a changed index would come back through currentChanged as a user
        // change and start another refresh.
        const QSignalBlocker block(tabbedNotebook1_);
        tabbedNotebook1_->setCurrentIndex(SelectForm.TabbedNotebook1.PageIndex);
    }
    showPage(tabbedNotebook2_, SelectForm.TabbedNotebook2.PageIndex);
    showPage(tabbedNotebook3_, SelectForm.TabbedNotebook3.PageIndex);
    for (TPalettePage* page : pages_)
        page->Render();
    dimensions_->Render();
}
