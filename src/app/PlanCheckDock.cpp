/*
 * Shows the plan check's findings in a list and turns clicks into commands on them. A finding is
 * known by its row alone: Render() fills the list in the order of PlanCheckFindings(), and the
 * commands get the row back as an index. The list must therefore be rendered again whenever the
 * findings change. Commands go through run_, which the owner supplies.
 */
#include "PlanCheckDock.h"

#include "ToolIcons.h"
#include "shell/PlanCheckCommands.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The mark of a finding's kind: the element it is about, or the slip itself.
QIcon KindIcon(TFindingKind kind)
{
    switch (kind) {
    case TFindingKind::OpeningOnWall: return ToolIcon(TToolIcon::Door);
    case TFindingKind::WallGap: return ToolIcon(TToolIcon::WallGap);
    case TFindingKind::UnenclosedTarget: return ToolIcon(TToolIcon::ProtectedObject);
    case TFindingKind::DetectorInBarrier: return ToolIcon(TToolIcon::DetectorInWall);
    case TFindingKind::UnknownModel: return ToolIcon(TToolIcon::UnknownModel);
    case TFindingKind::Duplicate: return ToolIcon(TToolIcon::Duplicate);
    }
    // A kind outside the cases above gets an empty icon, and its text is still listed.
    return {};
}

} // namespace

TPlanCheckDock::TPlanCheckDock(std::function<void(std::function<void()>)> run, QWidget* parent)
    : QDockWidget(tr("Проверка плана"), parent), run_(std::move(run))
{
    setObjectName("PlanCheckDock");
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    List = new QListWidget(body);
    List->setObjectName("PlanCheckList");
    // One finding per item, wrapped within it, with a rule between items; the items grow and
    // shrink with the dock.
    List->setWordWrap(true);
    // Long findings are wrapped in full instead of being cut off with dots.
    List->setTextElideMode(Qt::ElideNone);
    List->setResizeMode(QListView::Adjust);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // wrap to the width, never scroll sideways
    List->setIconSize(QSize(24, 24));
    List->setStyleSheet("QListWidget::item { padding: 4px 2px; border-bottom: 1px solid palette(mid); }");
    FixButton = new QPushButton(tr("Исправить"), body);
    FixButton->setObjectName("PlanCheckFixButton");
    column->addWidget(List, 1);
    column->addWidget(FixButton);
    setWidget(body);

    connect(List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row is read before the command runs, and item is not touched afterwards: a Render()
        // during the command would delete it.
        const auto row = static_cast<std::size_t>(List->row(item));
        run_([row] { SelectFindingCommand(row); });
        // A click on the row that is already current does not emit currentRowChanged, so the
        // button is refreshed here as well.
        renderButton();
    });
    // Moving through the list with the keyboard updates the button only; selecting the finding
    // takes a click.
    connect(List, &QListWidget::currentRowChanged, this, [this] { renderButton(); });
    connect(FixButton, &QPushButton::clicked, this, [this] {
        const int row = List->currentRow();
        if (row >= 0)
            run_([row] { FixFindingCommand(static_cast<std::size_t>(row)); });
    });
}

void TPlanCheckDock::Render()
{
    // Clearing also drops the current row, so renderButton() must come after the list is filled
    // again.
    List->clear();
    for (const TFinding& f : PlanCheckFindings())
        List->addItem(new QListWidgetItem(KindIcon(f.Kind), QString::fromStdString(f.Text)));
    // This line stands for no finding; renderButton() keeps the button off for it.
    if (PlanCheckFindings().empty())
        List->addItem(tr("Замечаний нет"));
    renderButton();
}

void TPlanCheckDock::renderButton()
{
    const int row = List->currentRow();
    const auto& findings = PlanCheckFindings();
    // The bounds are checked before findings[row] is read. With no findings the message sits in
    // row 0, and 0 < 0 fails, so the button stays disabled.
    FixButton->setEnabled(row >= 0 && static_cast<std::size_t>(row) < findings.size() && findings[row].Fix);
}
