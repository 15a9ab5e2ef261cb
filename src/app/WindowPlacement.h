#pragma once
// Window placement and timers, applied from core state to widgets.
#include "shell/Settings.h"
#include "shell/TimerState.h"

class QTimer;
class QWidget;

// Moves and sizes the window as the store keeps it; nothing when it keeps nothing.
void RestorePlacement(QWidget& window, const TFormPlacement& store);
void SavePlacement(const QWidget& window, const TFormPlacement& store);

// Starts, stops or re-times the timer to match the state. A running timer whose interval is
// unchanged keeps its phase.
void SyncTimer(QTimer& timer, const TTimerState& state);
