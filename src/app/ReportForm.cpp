#include "ReportForm.h"

#include "export/ReportWords.h"
#include "shell/ExportCommands.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int LabelRoom = 300; // from the label's left (8) to just before the figure (312)

// Labels keep their 16-pixel font where it fits; a wider fallback font is narrowed until every
// line ends before the figure.
void fitLabel(QLabel* label)
{
    QFont f = label->font();
    auto widest = [&] {
        int w = 0;
        for (const QString& line : label->text().split('\n'))
            w = std::max(w, QFontMetrics(f).horizontalAdvance(line.trimmed()));
        return w;
    };
    while (widest() > LabelRoom && f.pixelSize() > 9)
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
    label->setFixedWidth(LabelRoom);
}

} // namespace

TReportForm::TReportForm(const ReportTexts& texts, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName("ReportForm");
    setWindowTitle(tr("Отчет о результатах анализа"));
    setFixedSize(460, 295);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    QFont large = font();
    large.setPixelSize(16);

    const std::string* values[4] = {&texts.Edit1, &texts.Edit2, &texts.Edit3, &texts.Edit4};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QString("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setGeometry(0, 8 + 64 * i, 460, 59);
        Labels[i] = new QLabel(QString::fromStdString(FigureLabel(static_cast<std::size_t>(i))), panel);
        Labels[i]->setObjectName(QString("Label%1").arg(i + 1));
        Labels[i]->setFont(large);
        Labels[i]->move(8, 8);
        Labels[i]->adjustSize();
        fitLabel(Labels[i]);
        Edits[i] = new QLineEdit(QString::fromStdString(*values[i]), panel);
        Edits[i]->setObjectName(QString("Edit%1").arg(i + 1));
        Edits[i]->setFont(large);
        Edits[i]->setReadOnly(true);
        Edits[i]->setGeometry(312, 24, 89, 28);
        Units[i] = new QLabel(QString::fromStdString(FigureUnit(static_cast<std::size_t>(i))), panel);
        Units[i]->setObjectName(QString("Unit%1").arg(i + 1));
        Units[i]->setFont(large);
        Units[i]->setGeometry(406, 24, 50, 28);
    }

    // The coverage, when given, goes between the figures and the button.
    int below = 264;
    if (!texts.Coverage.empty()) {
        const QString lines = QString::fromStdString(texts.Coverage).trimmed();
        auto* title = new QLabel(tr("Охват помещений детекторами движения"), this);
        title->setObjectName("CoverageLabel");
        title->setGeometry(8, 264, 393, 18);
        Coverage = new QPlainTextEdit(lines, this);
        Coverage->setObjectName("CoverageText");
        Coverage->setReadOnly(true);
        const int height = std::min(160, 14 + 18 * static_cast<int>(lines.count('\n') + 1));
        Coverage->setGeometry(8, 284, 393, height);
        below = 284 + height + 8;
        setFixedSize(409, below + 31);
    }
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(160, below, 97, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    PdfButton = new QPushButton(tr("Сохранить в PDF…"), this);
    PdfButton->setObjectName("PdfButton");
    PdfButton->setGeometry(300, 264, 150, 25);
    connect(PdfButton, &QPushButton::clicked, this, [] { RunUserAction(ExportReportCommand); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
