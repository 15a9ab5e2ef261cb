/*
 * Carries window rectangles between widgets and their store, and timer state onto Qt timers.
 */
#include "WindowPlacement.h"

#include <QTimer>
#include <QWidget>

void RestorePlacement(QWidget& window, const TFormPlacement& store)
{
    if (const auto r = store.Restore()) {
        window.move(r->Left, r->Top);
        window.resize(r->Width, r->Height);
    }
}

void SavePlacement(const QWidget& window, const TFormPlacement& store)
{
    // Position includes the window frame and size excludes it, matching what move() and resize()
    // expect on restoring.
    store.Save({window.x(), window.y(), window.width(), window.height()});
}

void SyncTimer(QTimer& timer, const TTimerState& state)
{
    if (!state.Enabled) {
        timer.stop();
        return;
    }
    // Calling start() on a running timer begins its interval again.
    if (!timer.isActive() || timer.interval() != state.Interval)
        timer.start(state.Interval);
}
