#include "PlanCheckDock.h"

#include "shell/PlanCheckCommands.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TPlanCheckDock::TPlanCheckDock(std::function<void(std::function<void()>)> run, QWidget* parent)
    : QDockWidget(tr("Проверка плана"), parent), run_(std::move(run))
{
    setObjectName("PlanCheckDock");
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    List = new QListWidget(body);
    List->setObjectName("PlanCheckList");
    List->setWordWrap(true);
    FixButton = new QPushButton(tr("Исправить"), body);
    FixButton->setObjectName("PlanCheckFixButton");
    column->addWidget(List, 1);
    column->addWidget(FixButton);
    setWidget(body);

    connect(List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const auto row = static_cast<std::size_t>(List->row(item));
        run_([row] { SelectFindingCommand(row); });
        renderButton();
    });
    connect(List, &QListWidget::currentRowChanged, this, [this] { renderButton(); });
    connect(FixButton, &QPushButton::clicked, this, [this] {
        const int row = List->currentRow();
        if (row >= 0)
            run_([row] { FixFindingCommand(static_cast<std::size_t>(row)); });
    });
}

void TPlanCheckDock::Render()
{
    List->clear();
    for (const TFinding& f : PlanCheckFindings())
        List->addItem(QString::fromStdString(f.Text));
    if (PlanCheckFindings().empty())
        List->addItem(tr("Замечаний нет"));
    renderButton();
}

void TPlanCheckDock::renderButton()
{
    const int row = List->currentRow();
    const auto& findings = PlanCheckFindings();
    FixButton->setEnabled(row >= 0 && static_cast<std::size_t>(row) < findings.size() && findings[row].Fix);
}
