#pragma once
// The splash window: the logo, no frame, centred on the desktop; it closes itself after two
// seconds. Without a readable logo it shows the program's title instead and still closes.
#include <QDialog>
#include <QTimer>

class QLabel;

class TStartForm : public QDialog {
    Q_OBJECT
public:
    explicit TStartForm(const QString& logoFile, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QTimer Timer1;
};
