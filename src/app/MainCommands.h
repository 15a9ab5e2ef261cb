#pragma once
// The core functions behind the main window's menu items, tool buttons and animation timer.
// A command whose function is not set has its menu item and buttons disabled.
#include <cstdint>

struct TMainCommands {
    void (*NewProject)() = nullptr;       // NewButton1, "&Новый проект"
    void (*OpenProject)() = nullptr;      // LoadButton1, "&Открыть"
    void (*SaveProjectAs)() = nullptr;    // SaveButton, "&Сохранить как"
    void (*ProjectParameters)() = nullptr; // AddParamButton, "&Дополнительные параметры"
    void (*StrengthAnalysis)() = nullptr; // ShowDurabBtn, "Анализ прочности"
    void (*WaveDisplay)() = nullptr;      // RunButton, "Проверка утановки детекторов"
    void (*EditMode)() = nullptr;         // StopButton
    void (*Help)() = nullptr;             // ToolButton5, "Справка"
    void (*About)() = nullptr;            // ToolButton3, "О программе"
    void (*Scale)(uint8_t) = nullptr;     // SpeedButton1..3 with 1, 2, 4
    void (*AnimationTick)() = nullptr;    // RunTimer
};

// The commands the program runs.
TMainCommands ProgramCommands();
