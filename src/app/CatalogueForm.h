#pragma once
// The catalogue's selection dialog, one for the three detector families: a table of the models
// with all their parameters; OK gives the chosen model, Cancel the current one.
#include "shell/CatalogueTable.h"

#include <QDialog>

class QTableWidget;

class TCatalogueForm : public QDialog {
    Q_OBJECT
public:
    TCatalogueForm(CatalogueFamily family, int32_t current, QWidget* parent = nullptr);

    // After the dialog closed: the chosen identifier on OK with a row chosen, else the current one.
    int32_t Selected() const;

    QTableWidget* ModelTable = nullptr;

private:
    TCatalogueTable table_;
    int32_t current_;
};
