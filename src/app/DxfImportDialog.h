#pragma once
// The DXF import dialog: the layers with their counts and a role each, the units when the
// drawing names none, and a preview. It only shows the choice and writes the user's picks back.
#include "import/DxfImportChoice.h"

#include <QDialog>

class QComboBox;

class TDxfImportDialog : public QDialog {
    Q_OBJECT

public:
    TDxfImportDialog(TDxfImportChoice& choice, QWidget* parent);

private:
    TDxfImportChoice& choice_;
    std::vector<QComboBox*> roles_;
    QComboBox* units_ = nullptr;

    void accept() override;
};
