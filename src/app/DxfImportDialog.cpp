/*
 * Shows an import choice for editing and writes the picks back only on OK. The constructor fills a
 * table with one role box per layer and keeps the boxes in roles_; accept reads them back by
 * index. The choice is held by reference, so it must outlive the dialog, and its layers must keep
 * their number and order while the dialog is open.
 */
#include "DxfImportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

TDxfImportDialog::TDxfImportDialog(TDxfImportChoice& choice, QWidget* parent) : QDialog(parent), choice_(choice)
{
    setWindowTitle(tr("Импорт DXF"));
    auto* table = new QTableWidget(int(choice.Layers.size()), 3, this);
    table->setObjectName("DxfLayers");
    table->setHorizontalHeaderLabels({tr("Слой"), tr("Объектов"), tr("Что из него сделать")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < table->rowCount(); ++row) {
        const TDxfLayerChoice& layer = choice.Layers[std::size_t(row)];
        table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(layer.Name)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(layer.Entities)));
        auto* role = new QComboBox(table);
        // The role itself travels as the item's data, so accept does not depend on the names or on
        // their order in the list.
        for (const TLayerRole r : AllLayerRoles)
            role->addItem(QString::fromStdString(RoleName(r)), int(r));
        // Selects the role the layer came with, so an untouched row writes the same role back.
        // That role has to be among AllLayerRoles: findData gives -1 for any other, and the box
        // would then show no choice.
        role->setCurrentIndex(role->findData(int(layer.Role)));
        table->setCellWidget(row, 2, role);
        roles_.push_back(role);
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);

    auto* preview = new QLabel(this);
    preview->setPixmap(QPixmap::fromImage(choice.Preview));
    preview->setFrameShape(QFrame::Box);

    auto* form = new QFormLayout;
    // units_ stays null when the units need no asking, and accept takes that as the sign to leave
    // choice_.Units alone.
    if (choice.AskUnits) {
        units_ = new QComboBox(this);
        units_->setObjectName("DxfUnits");
        for (const TDxfUnits u : ChoosableUnits)
            units_->addItem(QString::fromStdString(UnitsName(u)), int(u));
        units_->setCurrentIndex(units_->findData(int(choice.Units)));
        form->addRow(tr("В чертеже не указаны единицы. Единицы чертежа:"), units_);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(table, 1);
    top->addWidget(preview, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(760, 360);
}

// Writes the picks before the base class closes the dialog, so they are in place for whoever acts
// on its acceptance. Cancel goes to reject and leaves the choice as it was.
void TDxfImportDialog::accept()
{
    for (std::size_t i = 0; i < roles_.size(); ++i)
        choice_.Layers[i].Role = TLayerRole(roles_[i]->currentData().toInt());
    if (units_)
        choice_.Units = TDxfUnits(units_->currentData().toInt());
    QDialog::accept();
}
