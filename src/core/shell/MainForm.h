#pragma once
// The main window's state: which tool bar buttons are down or enabled, its timers and the
// animation tick counter. The frame window renders it; start-up, shutdown and the commands
// change it.
#include "shell/ShellWindows.h"
#include "shell/TimerState.h"
#include "waves/Animation.h"

#include <QImage>
#include <QString>
#include <chrono>
#include <cstdint>
#include <string>

enum class TModeButton { RunButton, ShowDurabBtn, StopButton };

struct TMainForm1State {
    TModeButton ModeButtonDown = TModeButton::StopButton; // ToolBar2, one exclusive group
    uint8_t ScaleDown = 1;        // ToolBar3: SpeedButton1 "1:1", SpeedButton2 "1:2", SpeedButton3 "1:4"
    bool ToolBar3Enabled = true;  // the scale buttons; off during the wave display and the analysis
    TTimerState Timer1{1000, true}; // second stage of start-up, fires once
    TTimerState RunTimer{10, false}; // animation of the wave display
    int32_t TickCounter = 0;      // animation ticks, 10000 once the window is created
    TWaveAnimation WaveAnimation; // the obstacles and the emission in progress of the wave display
    // The longest part of a tick an emission may take before it gives the window back, and how
    // long an emission runs before the status line tells how far it is.
    std::chrono::milliseconds WaveTickBudget{50};
    std::chrono::milliseconds WaveProgressAfter{2000};
    bool WaveProgressShown = false; // the status line tells how far a long emission is
    QString SettingsFile;         // "vornak.ini" in the settings directory, once the window is created
    bool ChildrenCreated = false; // the palette and canvas windows exist
    bool ShowAnalysisProgress = true; // the analysis draws its network and contours with pauses
    std::string StartFile;        // a project named on the command line, opened once the canvas exists
};

extern TMainForm1State MainForm1;

// The wave display runs exactly while its timer does.
inline bool WaveDisplayRunning(const TMainForm1State& s) { return s.RunTimer.Enabled; }

struct TStartupFiles {
    QString ToolbarPicture; // "SpeedBar.bmp" shipped with the executable
    QString SettingsSource; // the default settings file shipped with the executable
    QString SettingsDir;    // the folder that holds "vornak.ini"
    QString SplashPicture;  // "logo.bmp" shipped with the executable
    QString StartFile;      // a project to open at start, or empty
};

// First stage, the window's creation: loads the tool bars' picture (returned; null when it cannot
// be read, which is reported and does not stop the start), installs the settings file, and sets
// the tick counter to 10000.
QImage MainFormCreate(TMainForm1State& s, const TStartupFiles& files);

// Second stage, the first tick of Timer1: the timer stops, the palette and canvas windows are
// created, the splash is shown and an empty plan is put on the canvas, or the start file opened.
void MainFormFirstTick(TMainForm1State& s, TShellWindows& windows);

// Closing: the timers stop first so that nothing fires into a freed surface, then the canvas
// and the palette windows close.
void MainFormClose(TMainForm1State& s, TShellWindows& windows);
