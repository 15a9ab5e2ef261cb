#pragma once
// A window timer as state: the window starts, stops or re-times its timer to match.

struct TTimerState {
    int Interval = 1000; // milliseconds
    bool Enabled = false;
};
