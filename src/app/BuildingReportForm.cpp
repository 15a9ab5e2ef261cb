/*
 * Shows a finished report as read-only text and offers to save it. The window knows nothing of
 * PDF: its button runs the callback it was given through RunUserAction, and the window stays open
 * afterwards.
 */
#include "BuildingReportForm.h"

#include "platform/UiServices.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TBuildingReportForm::TBuildingReportForm(const std::string& text, std::function<void()> savePdf, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("BuildingReportForm");
    setWindowTitle(tr("Анализ здания"));
    auto* layout = new QVBoxLayout(this);

    // The report's tables line up in a fixed-width font.
    Text = new QPlainTextEdit(QString::fromStdString(text), this);
    Text->setObjectName("BuildingReportText");
    Text->setReadOnly(true);
    // A wrapped row would break the columns, so long lines scroll sideways instead.
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(Text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    PdfButton = buttons->addButton(tr("Сохранить в PDF…"), QDialogButtonBox::ActionRole);
    PdfButton->setObjectName("PdfButton");
    // The callback is moved into the connection and lives as long as it does, so whatever it
    // refers to must outlast this window.
    connect(PdfButton, &QPushButton::clicked, this, [savePdf = std::move(savePdf)] { RunUserAction(savePdf); });
    // Close has the reject role in a button box, so it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 560);
}
