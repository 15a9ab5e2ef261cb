/*
 * Builds the whole report dialog in its constructor from a ReportTexts and computes nothing of the
 * analysis itself. Four panels are laid out first, then measured together so that their figure and
 * unit columns match; an optional coverage box follows, then the buttons. OK closes the dialog,
 * while the PDF button only starts an export command. The window is sized and centred last, once
 * its layout holds every child.
 */
#include "ReportForm.h"

#include "export/ReportWords.h"
#include "shell/ExportCommands.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int FigureMinWidth = 89;

// The width that shows the whole figure, so it reads from its first digit.
int figureWidth(const QLineEdit* edit)
{
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    const int text = edit->fontMetrics().horizontalAdvance(edit->text());
    // The frame and the cursor's room, as the line edit's own size hint counts them.
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // The minimum wins for short figures. With no margins and a frame of 1, a 60 pixel text needs
    // 60 + 2 + 8 = 70 and gets 89, while a 120 pixel text gets 130.
    return std::max(FigureMinWidth, text + margins.left() + margins.right() + 2 * frame + 8);
}

} // namespace

TReportForm::TReportForm(const ReportTexts& texts, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName("ReportForm");
    setWindowTitle(tr("Отчет о результатах анализа"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    QFont large = font();
    large.setPixelSize(16);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(5);

    // The pointers reach into texts and are used only inside the constructor. Index i picks the
    // value, label and unit alike, so this order must match FigureLabel and FigureUnit.
    const std::string* values[4] = {&texts.Edit1, &texts.Edit2, &texts.Edit3, &texts.Edit4};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QString("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The label at the top left, the figure and its unit below it on the right.
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(8, 8, 8, 7);
        grid->setHorizontalSpacing(5);
        grid->setVerticalSpacing(0);
        Labels[i] = new QLabel(QString::fromStdString(FigureLabel(static_cast<std::size_t>(i))), panel);
        Labels[i]->setObjectName(QString("Label%1").arg(i + 1));
        Labels[i]->setFont(large);
        Edits[i] = new QLineEdit(QString::fromStdString(*values[i]), panel);
        Edits[i]->setObjectName(QString("Edit%1").arg(i + 1));
        Edits[i]->setFont(large);
        Edits[i]->setReadOnly(true);
        Edits[i]->setMinimumHeight(28);
        // A line edit leaves its cursor after the last character, which would scroll a long figure
        // to its end.
        Edits[i]->setCursorPosition(0);
        Units[i] = new QLabel(QString::fromStdString(FigureUnit(static_cast<std::size_t>(i))), panel);
        Units[i]->setObjectName(QString("Unit%1").arg(i + 1));
        Units[i]->setFont(large);
        grid->addWidget(Labels[i], 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(Edits[i], 1, 1, Qt::AlignBottom);
        grid->addWidget(Units[i], 1, 2, Qt::AlignVCenter | Qt::AlignLeft);
        grid->setColumnStretch(0, 1);
        grid->setRowMinimumHeight(0, 16);
        layout->addWidget(panel);
    }
    // The figures and the units line up in columns as wide as the widest of them.
    int unitWidth = 0, editWidth = 0;
    // Measured after the fonts are set, since both widths depend on them, and in a loop of its own
    // because the maximum is known only after all four.
    for (int i = 0; i < 4; ++i) {
        unitWidth = std::max(unitWidth, Units[i]->sizeHint().width());
        editWidth = std::max(editWidth, figureWidth(Edits[i]));
    }
    for (int i = 0; i < 4; ++i) {
        Units[i]->setMinimumWidth(unitWidth);
        Edits[i]->setMinimumWidth(editWidth);
    }

    // The coverage, when given, goes between the figures and the buttons and takes the growth.
    if (!texts.Coverage.empty()) {
        const QString lines = QString::fromStdString(texts.Coverage).trimmed();
        auto* title = new QLabel(tr("Охват помещений детекторами движения"), this);
        title->setObjectName("CoverageLabel");
        Coverage = new QPlainTextEdit(lines, this);
        Coverage->setObjectName("CoverageText");
        Coverage->setReadOnly(true);
        // Trimming keeps a final line break from counting as a line. Three lines hold two breaks
        // and give 14 + 18 * 3 = 68; nine lines would give 176 and are held to 160.
        Coverage->setMinimumHeight(std::min(160, 14 + 18 * static_cast<int>(lines.count('\n') + 1)));
        auto* box = new QVBoxLayout;
        box->setContentsMargins(8, 0, 8, 0);
        box->addWidget(title);
        box->addWidget(Coverage, 1);
        layout->addLayout(box, 1);
    } else {
        layout->addStretch(1);
    }

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setMinimumSize(97, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    PdfButton = new QPushButton(tr("Сохранить в PDF…"), this);
    PdfButton->setObjectName("PdfButton");
    PdfButton->setMinimumHeight(25);
    connect(PdfButton, &QPushButton::clicked, this, [] { RunUserAction(ExportReportCommand); });

    // OK in the middle, the PDF button at the right.
    auto* buttons = new QGridLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addWidget(BitBtn1, 0, 1);
    buttons->addWidget(PdfButton, 0, 2, Qt::AlignRight);
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(2, 1);
    // Columns 0 and 2 share the spare width equally, but column 0 is empty; giving it the PDF
    // button's width keeps OK centred in a narrow window too.
    buttons->setColumnMinimumWidth(0, PdfButton->sizeHint().width());
    layout->addLayout(buttons);

    resize(std::max(409, sizeHint().width()), sizeHint().height());
    // There may be no screen, and then the window is not moved. The resize above comes first
    // because rect() supplies the size to centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
