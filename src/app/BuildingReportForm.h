#pragma once
// The report window of a building's analysis: each floor's report and the building's total as
// text, and a button that saves the whole report as PDF.
#include <QDialog>

#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;

class TBuildingReportForm : public QDialog {
    Q_OBJECT
public:
    TBuildingReportForm(const std::string& text, std::function<void()> savePdf, QWidget* parent = nullptr);

    QPlainTextEdit* Text = nullptr;
    QPushButton* PdfButton = nullptr;
};
