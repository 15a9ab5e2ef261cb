#pragma once
// The main window's strength analysis command (ShowDurabBtn, "Анализ прочности").
#include <QtGlobal>

#include <cstdint>

// Runs the whole analysis with its pictures, shows the report and returns to edit mode, where
// the plan shows the new warning marks. However the run ends, the window is back in edit mode
// with the arrow cursor; a failing stage's error goes on to the caller.
// Each step tells the user how far the run is (target k of n); the user may stop it, and the
// window is then back in edit mode without marks and says so on the status line. Without the
// progress shown (the setting below), or once the user asks to skip it during the run, the run
// draws nothing more and goes straight to the report.
void StrengthAnalysisCommand();
// "Анализ здания": every floor in turn, without pictures, with one progress window and one stop
// for the whole building; the report then has a section per floor and the building's total, and
// can be saved as PDF from there. However the run ends, the shown floor is shown again.
void BuildingAnalysisCommand();

inline constexpr const char* AnalysisStoppedText = QT_TRANSLATE_NOOP("Analysis", "Анализ прерван");
// Asked before a run whose pictures would take longer than LongPicturesSeconds; %1 is minutes.
inline constexpr const char* AskPicturesOffText =
    QT_TRANSLATE_NOOP("Analysis", "Анализ с рисунками займёт около %1 мин. Провести его без рисунков?");
inline constexpr int64_t LongPicturesSeconds = 30;
inline constexpr const char* ShowAnalysisProgressKey = "Analysis/ShowProgress";

// "Показывать ход анализа": switches the drawing of the network and the contours with their
// pauses on or off; kept in the settings file.
void ShowAnalysisProgressCommand();
