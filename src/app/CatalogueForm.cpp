/*
 * Lists one family's models in a table and gives back the identifier of the chosen one. The
 * constructor copies the catalogue into table_ and fills the widget row by row in the same order,
 * and Selected later uses the widget's row number as an index into table_.Rows. Sorting the widget
 * would break that link.
 */
#include "CatalogueForm.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TCatalogueForm::TCatalogueForm(CatalogueFamily family, int32_t current, QWidget* parent)
    : QDialog(parent), table_(CatalogueTable(family)), current_(current)
{
    setObjectName("CatalogueForm");
    setWindowTitle(QString::fromStdString(table_.Caption));

    ModelTable = new QTableWidget(static_cast<int>(table_.Rows.size()), static_cast<int>(table_.Headers.size()), this);
    ModelTable->setObjectName("ModelTable");
    QStringList headers;
    for (const std::string& h : table_.Headers)
        headers << QString::fromStdString(h);
    ModelTable->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < ModelTable->rowCount(); ++r) {
        // Every row needs at least as many cells as there are headers, because the loop below
        // indexes by the header count.
        const auto& cells = table_.Rows[static_cast<std::size_t>(r)].Cells;
        for (int c = 0; c < ModelTable->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
            // Column 1 keeps the default left alignment; the other columns are set to the right.
            if (c != 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ModelTable->setItem(r, c, item);
        }
    }
    ModelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ModelTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ModelTable->setSelectionMode(QAbstractItemView::SingleSelection);
    ModelTable->verticalHeader()->hide();
    ModelTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ModelTable->setWordWrap(false);
    ModelTable->resizeColumnsToContents();
    ModelTable->horizontalHeader()->setStretchLastSection(true);
    // A negative row means that the current model is not in the table; nothing is selected then,
    // and OK without a pick gives the current identifier back.
    if (const int row = table_.RowOf(current); row >= 0)
        ModelTable->selectRow(row);
    connect(ModelTable, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OkButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ModelTable);
    layout->addWidget(buttons);
    // Wide enough for every column, so no model name is cut.
    int width = 2 * ModelTable->frameWidth() + 40;
    for (int c = 0; c < ModelTable->columnCount(); ++c)
        width += ModelTable->columnWidth(c);
    // The widths are those set by resizeColumnsToContents. With a frame of 1, columns of 500 in
    // total give 542, while columns of 300 give 342 and the window takes the minimum of 420.
    resize(std::max(width, 420), 320);
}

int32_t TCatalogueForm::Selected() const
{
    // OK and a double click both set Accepted. Cancel, Escape and a dialog not yet closed fall
    // through to the current identifier.
    if (result() != QDialog::Accepted)
        return current_;
    const QModelIndexList rows = ModelTable->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return current_;
    return table_.Rows[static_cast<std::size_t>(rows.first().row())].ID;
}
