#pragma once
// The File menu's documents: the analysis report as PDF and on paper, and the plan as a picture.
// Each runs the analysis afresh where it needs its figures, asks through Ui() and leaves the plan
// as it was, apart from the warning marks the analysis sets. A file that cannot be written is
// named in a message; nothing else changes.
#include "export/BuildingReport.h"

#include <QtGlobal>
#include <string>
#include <vector>

inline constexpr const char* ReportFileFilter = "PDF|*.PDF";
inline constexpr const char* PlanPictureFilter = "PNG|*.PNG|SVG|*.SVG";
inline constexpr const char* PlanScaleCaption = QT_TRANSLATE_NOOP("ExportCommands", "Экспорт плана");

// "Экспорт отчёта в PDF…", and the report window's button.
void ExportReportCommand();
// The building report window's button: the report of a building's analysis already run, a
// section per floor and the total, as PDF.
void ExportBuildingReportCommand(const std::vector<TFloorReport>& floors, const TBuildingTotal& total);
// "Печать отчёта…": the same pages through the print dialog.
void PrintReportCommand();
// "Экспорт плана…": PNG at a scale the user picks (1:1, 1:2, 1:4), or SVG; either framed to the
// plan, with the grid if the user asks for it.
void ExportPlanCommand();

// The message for a document that could not be written to fileName.
std::string ExportFailureText(const std::string& fileName, const std::string& errorText);
