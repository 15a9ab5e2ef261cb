/*
 * Lets a long run on the GUI thread keep its windows alive and learn what the user clicked. The
 * buttons only set stopped_ or skipped_ and emit answered; the run gets the answer from its next
 * Report, or from a Poll that passes on to it. stopped_ is never cleared, so one object serves one
 * run.
 */
#include "AnalysisProgressForm.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

TAnalysisProgressForm::TAnalysisProgressForm(QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), bar_(new QProgressBar(this)),
      skip_(new QPushButton(tr("Без рисунков"), this))
{
    setObjectName("AnalysisProgress");
    setWindowTitle(tr("Анализ прочности"));
    // Modal, so that nothing else runs while the analysis lets the windows paint.
    setWindowModality(Qt::ApplicationModal);
    // An empty range makes the bar a busy indicator until Report brings a count.
    bar_->setRange(0, 0);
    skip_->setObjectName("SkipPicturesButton");
    auto* stop = new QPushButton(tr("Прервать"), this);
    stop->setObjectName("AbortButton");
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(skip_, QDialogButtonBox::ActionRole);
    buttons->addButton(stop, QDialogButtonBox::RejectRole);
    connect(skip_, &QPushButton::clicked, this, [this] {
        skipped_ = true;
        emit answered();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &TAnalysisProgressForm::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(buttons);
    // The delay before the window shows counts from construction, not from the first Report.
    shown_.start();
    polled_.start();
}

QEventLoop::ProcessEventsFlags TAnalysisProgressForm::flags() const
{
    return isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

void TAnalysisProgressForm::reject()
{
    // Stays open until the run ends; the run stops at its next step.
    stopped_ = true;
    emit answered();
}

// Cheap enough for inner loops: 10 ms after the last Report it returns at once, while from 30 ms
// on, or with a click pending, it goes through Report. The zero count leaves the label and the bar
// as they are.
UiServices::ProgressAnswer TAnalysisProgressForm::Poll(bool pictures)
{
    if (!pending() && polled_.elapsed() < PollMs)
        return UiServices::ProgressAnswer::GoOn;
    return Report(0, 0, pictures);
}

void TAnalysisProgressForm::Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    connect(this, &TAnalysisProgressForm::answered, &loop, &QEventLoop::quit);
    // A click made before Wait has already emitted answered, so the loop would miss it and run its
    // full time.
    if (!pending())
        loop.exec(flags());
}

UiServices::ProgressAnswer TAnalysisProgressForm::Report(int32_t target, int32_t count, bool pictures)
{
    if (count > 0) {
        if (bar_->maximum() != count)
            bar_->setRange(0, count);
        label_->setText(tr("Цель %1 из %2").arg(target).arg(count));
        // Counts the finished targets: at target 3 of 5 the bar stands at 2.
        bar_->setValue(target - 1);
    }
    skip_->setVisible(pictures);
    if (!isVisible() && shown_.elapsed() >= ShowAfterMs)
        show();
    QCoreApplication::processEvents(flags());
    polled_.start();
    // Read after processEvents, which may just have delivered the click. Stop outranks a skip.
    if (stopped_)
        return UiServices::ProgressAnswer::Stop;
    // Taking the flag resets it, so one click gives one SkipPictures.
    if (std::exchange(skipped_, false))
        return UiServices::ProgressAnswer::SkipPictures;
    return UiServices::ProgressAnswer::GoOn;
}
