/*
 * Shows a project's parameters in a dialog and hands the edited values to the core on OK. The
 * values live in state_.Controls: GetInfo fills them from a record and render puts them into the
 * widgets, while OK goes the other way through readControls and then AddParamOkClick. The widgets
 * are not bound to the state, so a new parameter needs a line in both render and readControls.
 */
#include "AddParamForm.h"

#include "SpinBox.h"
#include "platform/UiServices.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Equal bounds, as by default, mean that no range is set and the box keeps the one it was built
// with. The temperature and humidity boxes take this path with maxChars 3; the two durability
// boxes pass 0 for maxChars and a range of 0 to 100.
TSpinBox* spinEdit(const char* name, int maxChars, int lo = 0, int hi = 0)
{
    auto* spin = new TSpinBox;
    spin->setObjectName(name);
    spin->SetMaxChars(maxChars);
    if (lo != hi)
        spin->setRange(lo, hi);
    spin->setMinimumWidth(70);
    return spin;
}

// A row "label  от [min]  до [max]".
void addRange(QGridLayout* grid, int row, const QString& text, TSpinBox* min, TSpinBox* max)
{
    // The widgets come without a parent. The grid is already installed on its group box, so adding
    // them here also gives them their owner.
    grid->addWidget(new QLabel(text), row, 0);
    grid->addWidget(new QLabel(TAddParamForm::tr("от")), row, 1);
    grid->addWidget(min, row, 2);
    grid->addWidget(new QLabel(TAddParamForm::tr("до")), row, 3);
    grid->addWidget(max, row, 4);
}

} // namespace

// Only builds the widgets and leaves them at their own defaults; state_ reaches them with the
// first GetInfo, which therefore has to come before the dialog is shown.
TAddParamForm::TAddParamForm(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName("AddParamForm");
    setWindowTitle(tr("Дополнительные параметры"));

    ProjName = new QLineEdit;
    ProjName->setObjectName("ProjName");
    FogCheck = new QCheckBox(tr("Наличие туманов, снежных заносов и т.д."));
    FogCheck->setObjectName("FogCheck");
    VibroCheck = new QCheckBox(tr("Возможность возникновения сейсмических колебаний, вибрации и т.д."));
    VibroCheck->setObjectName("VibroCheck");
    ATempMinEdit = spinEdit("ATempMinEdit", 3);
    ATempMaxEdit = spinEdit("ATempMaxEdit", 3);
    BTempMinEdit = spinEdit("BTempMinEdit", 3);
    BTempMaxEdit = spinEdit("BTempMaxEdit", 3);
    HidMinEdit = spinEdit("HidMinEdit", 3);
    HidMaxEdit = spinEdit("HidMaxEdit", 3);
    FloorDurabEdit = spinEdit("FloorDurabEdit", 0, 0, 100);
    CeilDurabEdit = spinEdit("CeilDurabEdit", 0, 0, 100);

    auto* group = new QGroupBox(tr("Характеристика местности, где находится объект"));
    group->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Название проекта:")), 0, 0);
    // Spans columns 1 to 4, since addRange lays its rows out over five columns, 0 to 4.
    grid->addWidget(ProjName, 0, 1, 1, 4);
    grid->addWidget(FogCheck, 1, 0, 1, 5);
    grid->addWidget(VibroCheck, 2, 0, 1, 5);
    addRange(grid, 3, tr("Годовой диапазон изменения \nтемпературы окружающей среды (С): "), ATempMinEdit,
             ATempMaxEdit);
    addRange(grid, 4, tr("Годовой диапазон изменения \nтемпературы в охраняемом помещении (С): "), BTempMinEdit,
             BTempMaxEdit);
    addRange(grid, 5, tr("Годовой диапазон изменения \nвлажности в охраняемом помещении (%): "), HidMinEdit,
             HidMaxEdit);
    // The label covers columns 0 to 2 and the box sits in column 4, so that it lines up under the
    // upper bounds of the ranges above.
    grid->addWidget(new QLabel(tr("Прочность пола охраняемого момещения (%): ")), 6, 0, 1, 3);
    grid->addWidget(FloorDurabEdit, 6, 4);
    grid->addWidget(new QLabel(tr("Прочность потолка охраняемого момещения (%): ")), 7, 0, 1, 3);
    grid->addWidget(CeilDurabEdit, 7, 4);

    OkButton = new QPushButton("OK");
    OkButton->setObjectName("OkButton");
    OkButton->setDefault(true);
    CancelButton = new QPushButton("Cancel");
    CancelButton->setObjectName("CancelButton");
    // OK is not connected to accept directly, because the core decides whether the dialog may
    // close. Cancel needs no such check.
    connect(OkButton, &QPushButton::clicked, this, &TAddParamForm::okButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // Has to come last: the size hint counts only what the layouts already hold.
    setFixedSize(sizeHint());
}

void TAddParamForm::GetInfo(const TProjectInfo& record)
{
    state_.GetInfo(record);
    render();
}

void TAddParamForm::render()
{
    const TAddParamValues& c = state_.Controls;
    ProjName->setText(QString::fromStdString(c.ProjName));
    ProjName->selectAll(); // typing replaces the name
    FogCheck->setChecked(c.FogCheck);
    VibroCheck->setChecked(c.VibroCheck);
    ATempMinEdit->setValue(c.ATempMinEdit);
    ATempMaxEdit->setValue(c.ATempMaxEdit);
    BTempMinEdit->setValue(c.BTempMinEdit);
    BTempMaxEdit->setValue(c.BTempMaxEdit);
    HidMinEdit->setValue(c.HidMinEdit);
    HidMaxEdit->setValue(c.HidMaxEdit);
    FloorDurabEdit->setValue(c.FloorDurabEdit);
    CeilDurabEdit->setValue(c.CeilDurabEdit);
}

// Runs on OK alone. After Cancel the typed values remain in the widgets and state_.Controls does
// not get them.
void TAddParamForm::readControls()
{
    TAddParamValues& c = state_.Controls;
    c.ProjName = ProjName->text().toStdString();
    c.FogCheck = FogCheck->isChecked();
    c.VibroCheck = VibroCheck->isChecked();
    c.ATempMinEdit = ATempMinEdit->Value();
    c.ATempMaxEdit = ATempMaxEdit->Value();
    c.BTempMinEdit = BTempMinEdit->Value();
    c.BTempMaxEdit = BTempMaxEdit->Value();
    c.HidMinEdit = HidMinEdit->Value();
    c.HidMaxEdit = HidMaxEdit->Value();
    c.FloorDurabEdit = FloorDurabEdit->Value();
    c.CeilDurabEdit = CeilDurabEdit->Value();
}

void TAddParamForm::okButtonClick()
{
    readControls();
    RunUserAction([this] { AddParamOkClick(state_); });
    // Without Accepted the dialog stays open with the typed values still in its fields, so the
    // user can correct them and press OK again.
    if (state_.Accepted)
        accept();
}
