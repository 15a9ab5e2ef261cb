#pragma once
// The about window's text and colours as state: Timer1 writes the text line by line, Timer2
// fades the memo between light-on-dark and dark-on-light. The window renders this record.
#include "shell/TimerState.h"
#include "surface/Colour.h"

#include <cstdint>
#include <string>
#include <vector>

struct TAboutState {
    std::vector<std::string> Lines = DesignLines();
    int FontPixelHeight = 21; // the design font, until the first tick
    int FontPointSize = 0;    // when not 0, replaces the pixel height
    TColor MemoColor = RGB(0, 0, 0);
    TColor TextColor = RGB(255, 255, 255);
    TTimerState Timer1{2000, true};
    TTimerState Timer2{20000, false};
    int32_t LineCounter = 0;
    int32_t Level = 0;
    int32_t LevelStep = 50;

    // The seven lines the memo holds when the window opens.
    static std::vector<std::string> DesignLines();

    void Timer1Timer();
    void Timer2Timer();
    // Closing the window (button or frame) stops the fading first.
    void FormClose();
};
