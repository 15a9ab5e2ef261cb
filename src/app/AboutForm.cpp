/*
 * Builds a fixed-size window whose text, font and colours come from state_, and redraws it as that
 * state changes. A timeout runs the matching handler of state_ through RunUserAction, and Render
 * then copies the result to the memo and to both timers. The handlers touch no widget, so a change
 * to state_ shows only after Render.
 */
#include "AboutForm.h"

#include "WindowPlacement.h"
#include "platform/UiServices.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextOption>

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName("AboutForm");
    setWindowTitle(tr("О программе"));
    setFixedSize(290, 246);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(0, 0, 289, 209);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setToolTip("Email: kvarsel@example.org");
    // Centred by the layout, not by leading spaces: those only centre in the design font.
    Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(107, 215, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Timer1.setObjectName("Timer1");
    Timer2.setObjectName("Timer2");
    connect(&Timer1, &QTimer::timeout, this, [this] {
        RunUserAction([this] { state_.Timer1Timer(); });
        Render();
    });
    connect(&Timer2, &QTimer::timeout, this, [this] {
        RunUserAction([this] { state_.Timer2Timer(); });
        Render();
    });

    // primaryScreen is null when there is no screen, and the window then stays where it is. On a
    // free area of 1920 by 1040 at the origin the centre is (959, 519), the window's own is (144,
    // 122), and it moves to (815, 397).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Render();
}

void TAboutForm::Render()
{
    QStringList lines;
    for (const std::string& line : state_.Lines)
        lines << QString::fromStdString(line).trimmed();
    // setPlainText resets the cursor and the scroll position, so a tick that leaves the text as it
    // was must not call it.
    if (Memo1->toPlainText() != lines.join('\n'))
        Memo1->setPlainText(lines.join('\n'));

    QFont font("Times New Roman");
    font.setItalic(true);
    // A point size above zero wins over the pixel height.
    if (state_.FontPointSize > 0)
        font.setPointSize(state_.FontPointSize);
    else
        font.setPixelSize(state_.FontPixelHeight);
    Memo1->setFont(font);

    // Both colours come from the state in every colour group, whatever the desktop's theme.
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, toQColor(state_.MemoColor));
    palette.setColor(QPalette::Text, toQColor(state_.TextColor));
    Memo1->setPalette(palette);

    SyncTimer(Timer1, state_.Timer1);
    SyncTimer(Timer2, state_.Timer2);
}

// QDialog's accept and reject both end here, so state_ hears of the close either way, and Render
// passes on what FormClose changed, the timers included.
void TAboutForm::done(int result)
{
    state_.FormClose();
    Render();
    QDialog::done(result);
}
