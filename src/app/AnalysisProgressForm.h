#pragma once
// The window of a long analysis: target k of n, "Прервать" (or Escape) to stop, and while the
// run draws its pictures "Без рисунков" to go on without them. It shows itself only once the run
// has taken a while.
#include "platform/UiServices.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

class TAnalysisProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TAnalysisProgressForm(QWidget* parent);

    // Takes the run's state and answers with what the user asked since the last step.
    UiServices::ProgressAnswer Report(int32_t target, int32_t count, bool pictures);

    void reject() override;

private:
    static constexpr int ShowAfterMs = 2000;

    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* skip_;
    QElapsedTimer shown_;
    bool stopped_ = false;
    bool skipped_ = false;
};
