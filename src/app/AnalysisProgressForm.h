#pragma once
// The window of a long analysis: target k of n, "Прервать" (or Escape) to stop, and while the
// run draws its pictures "Без рисунков" to go on without them. It shows itself only once the run
// has taken a while.
#include "platform/UiServices.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>

class QLabel;
class QProgressBar;
class QPushButton;

class TAnalysisProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TAnalysisProgressForm(QWidget* parent);

    // Takes the run's state and answers with what the user asked since the last step.
    UiServices::ProgressAnswer Report(int32_t target, int32_t count, bool pictures);
    // The same within a step, letting the windows answer only every PollMs.
    UiServices::ProgressAnswer Poll(bool pictures);
    // Waits, the windows answering; a click on a button ends the wait at once.
    void Wait(int milliseconds);

    void reject() override;

signals:
    void answered();

private:
    static constexpr int ShowAfterMs = 2000;
    static constexpr int PollMs = 30;

    bool pending() const { return stopped_ || skipped_; }
    // Until the window shows, the user's input waits: the main window must not act mid-run.
    QEventLoop::ProcessEventsFlags flags() const;

    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* skip_;
    QElapsedTimer shown_;
    QElapsedTimer polled_;
    bool stopped_ = false;
    bool skipped_ = false;
};
