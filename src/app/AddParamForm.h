#pragma once
// The project parameters dialog: shows TAddParamState's controls and hands OK to the core.
#include "shell/ProjectParams.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TSpinBox;

class TAddParamForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddParamForm(QWidget* parent = nullptr);

    // Copies the record into the dialog and shows it.
    void GetInfo(const TProjectInfo& record);
    const TAddParamState& State() const { return state_; }

    QLineEdit* ProjName = nullptr;
    QCheckBox* FogCheck = nullptr;
    QCheckBox* VibroCheck = nullptr;
    TSpinBox* ATempMinEdit = nullptr;
    TSpinBox* ATempMaxEdit = nullptr;
    TSpinBox* BTempMinEdit = nullptr;
    TSpinBox* BTempMaxEdit = nullptr;
    TSpinBox* HidMinEdit = nullptr;
    TSpinBox* HidMaxEdit = nullptr;
    TSpinBox* FloorDurabEdit = nullptr;
    TSpinBox* CeilDurabEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void render();
    void readControls();
    void okButtonClick();

    TAddParamState state_;
};
