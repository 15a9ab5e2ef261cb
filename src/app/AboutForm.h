#pragma once
// The about window: it shows TAboutState and forwards its timers' ticks to it.
#include "shell/AboutState.h"

#include <QDialog>
#include <QTimer>

class QPlainTextEdit;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    const TAboutState& State() const { return state_; }
    void Render();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer Timer1;
    QTimer Timer2;

public slots:
    void done(int result) override;

private:
    TAboutState state_;
};
