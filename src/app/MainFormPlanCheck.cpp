// The main window's part in the plan check: the dock with the findings and scrolling to them.
#include "MainForm.h"

#include "platform/UiServices.h"
#include "surface/DrawSurface.h"

#include <QMdiArea>
#include <QScrollArea>

#include <algorithm>

// Serves the plan check from the main window: it opens the dock with the findings and brings a
// plan area into view on the canvas. The dock is created on first use and kept, so later calls
// only refresh and raise it. Commands from the dock run through RunUserAction and afterUserAction.
void TMainForm1::ShowPlanCheck()
{
    if (!planCheck_) {
        planCheck_ = new TPlanCheckDock([this](std::function<void()> command) {
            afterUserAction(RunUserAction(command));
        }, this);
        addDockWidget(Qt::RightDockWidgetArea, planCheck_);
    }
    planCheck_->Render();
    planCheck_->show();
    planCheck_->raise();
}

void TMainForm1::ScrollCanvasTo(const QRect& planArea)
{
    if (!showForm_ || !canvas_)
        return;
    mdiArea_->setActiveSubWindow(canvas_);
    // At least 1, as the scale is a divisor below.
    const int scale = std::max<int>(1, DrawSurface.Scale);
    // At scale 4 an area at (400, 200) of 80 by 40 becomes (100, 50) of 20 by 10; half its size
    // plus 20 gives margins of 30 and 25.
    const QRect area(planArea.topLeft() / scale, planArea.size() / scale);
    showForm_->ScrollBox1->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 20,
                                         area.height() / 2 + 20);
}
