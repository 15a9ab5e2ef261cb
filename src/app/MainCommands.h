#pragma once
// The core functions behind the main window's menu items, tool buttons and animation timer.
// A command whose function is not set has its menu item and buttons disabled.
#include <QString>

#include <cstdint>
#include <string>

struct TMainCommands {
    void (*NewProject)() = nullptr;       // NewButton1, "&Новый проект"
    void (*OpenProject)() = nullptr;      // LoadButton1, "&Открыть"
    void (*SaveProject)() = nullptr;      // "&Сохранить", Ctrl+S
    void (*SaveProjectAs)() = nullptr;    // SaveButton, "&Сохранить как"
    void (*OpenFile)(const std::string&) = nullptr; // a file of the recent-files list
    void (*ExportReport)() = nullptr;     // "Экспорт отчёта в PDF…"
    void (*PrintReport)() = nullptr;      // "Печать отчёта…"
    void (*ExportPlan)() = nullptr;       // "Экспорт плана…"
    void (*LoadUnderlay)() = nullptr;     // "Подложка → Загрузить…"
    void (*CalibrateUnderlay)() = nullptr; // "Подложка → Калибровать по двум точкам"
    void (*PlaceUnderlay)() = nullptr;    // "Подложка → Совместить с сеткой"
    void (*StraightenUnderlay)() = nullptr; // "Подложка → Выровнять по стене"
    void (*UnderlaySheetScale)() = nullptr; // "Подложка → Масштаб листа…"
    void (*UnderlayOpacity)() = nullptr;  // "Подложка → Прозрачность…"
    void (*UnderlayLayers)() = nullptr;   // "Подложка → Слои…"
    void (*LockUnderlay)() = nullptr;     // "Закрепить подложку", a check item
    void (*RemoveUnderlay)() = nullptr;   // "Подложка → Удалить"
    void (*ShowUnderlay)() = nullptr;     // "Вид → Подложка", a check item
    void (*ShowFloorBelow)() = nullptr;   // "Вид → Показать этаж ниже", a check item
    void (*BuildingAnalysis)() = nullptr; // "Анализ здания": every floor in turn
    void (*ImportDxf)() = nullptr;        // "Импорт DXF…"
    void (*Undo)() = nullptr;             // "Отменить", Ctrl+Z
    void (*Redo)() = nullptr;             // "Повторить", Ctrl+Shift+Z and Ctrl+Y
    void (*Copy)() = nullptr;             // "Копировать", Ctrl+C
    void (*Cut)() = nullptr;              // "Вырезать", Ctrl+X
    void (*Paste)() = nullptr;            // "Вставить", Ctrl+V
    void (*Duplicate)() = nullptr;        // "Дублировать", Ctrl+D
    void (*SelectAll)() = nullptr;        // "Выделить всё", Ctrl+A
    void (*LockWalls)() = nullptr;        // "Закрепить стены и проёмы", a check item
    void (*Escape)() = nullptr;           // the Escape key
    void (*ShowAnalysisProgress)() = nullptr; // "Показывать ход анализа", a check item
    void (*CutOpenings)() = nullptr;      // "Врезать проёмы в стены", a check item
    void (*KeepTool)() = nullptr;         // "Инструмент остаётся выбранным", a check item
    void (*ProjectParameters)() = nullptr; // AddParamButton, "&Дополнительные параметры"
    void (*StrengthAnalysis)() = nullptr; // ShowDurabBtn, "Анализ прочности"
    void (*WaveDisplay)() = nullptr;      // RunButton, "Проверка утановки детекторов"
    void (*PlanCheck)() = nullptr;        // "Проверка плана", F7
    void (*DetectionZones)() = nullptr;   // "Зоны обнаружения", a check item
    void (*EditMode)() = nullptr;         // StopButton
    void (*Help)() = nullptr;             // ToolButton5, "Справка"
    void (*About)() = nullptr;            // ToolButton3, "О программе"
    void (*InterfaceLanguage)(const QString&) = nullptr; // "ru", "en" or "" (follow the system)
    void (*Scale)(uint8_t) = nullptr;     // SpeedButton1..3 with 1, 2, 4
    void (*AnimationTick)() = nullptr;    // RunTimer
};

// The commands the program runs.
TMainCommands ProgramCommands();
