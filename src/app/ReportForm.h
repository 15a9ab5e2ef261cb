#pragma once
// The report window of the strength analysis: four figures, each under its label with its unit
// beside it, the detectors' coverage of each target's room, and a button that saves the whole
// report as PDF.
#include "platform/UiServices.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TReportForm : public QDialog {
    Q_OBJECT
public:
    explicit TReportForm(const ReportTexts& texts, QWidget* parent = nullptr);

    QLabel* Labels[4] = {};
    QLineEdit* Edits[4] = {}; // Edit1 .. Edit4
    QLabel* Units[4] = {};
    QPushButton* BitBtn1 = nullptr;
    QPushButton* PdfButton = nullptr;
    QPlainTextEdit* Coverage = nullptr; // the coverage per target, when the texts carry it
};
