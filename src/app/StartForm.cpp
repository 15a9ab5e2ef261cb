/*
 * Builds the whole splash window in the constructor: the picture, or the text standing in for it,
 * fixes the label's size, the label fixes the window's, and the timer then closes the dialog
 * through accept().
 */
#include "StartForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

TStartForm::TStartForm(const QString& logoFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("StartForm");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    const QPixmap logo(logoFile);
    if (logo.isNull()) {
        Image1->setText("Kvarsel");
        Image1->setAlignment(Qt::AlignCenter);
        Image1->setFixedSize(320, 160);
        Image1->setStyleSheet("QLabel { background: white; border: 1px solid gray; font-size: 32px; }");
    } else {
        Image1->setPixmap(logo);
        Image1->setFixedSize(logo.size());
    }
    layout->addWidget(Image1);
    setFixedSize(Image1->size());

    // Needs the fixed size set above, because rect() supplies the half-width and half-height that
    // turn the screen's centre into a top left corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1.setObjectName("Timer1");
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &QDialog::accept);
    Timer1.start(2000);
}
