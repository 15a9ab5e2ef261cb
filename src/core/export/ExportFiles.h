#pragma once
// Where the formats meet the files: the command-line tool and the menus choose a format and a
// file, and the bytes are written whole with the file errors the user knows.
#include "export/BuildingReport.h"
#include "export/ReportData.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

enum class TPlanFormat { Png, Svg };
enum class TReportFormat { Pdf, Csv };

// The format a file name asks for by its extension, in either letter case; none for another.
std::optional<TPlanFormat> PlanFormatOf(const std::string& path);
std::optional<TReportFormat> ReportFormatOf(const std::string& path);

// A PNG is drawn at pngScale (1, 2 or 4) over the whole extent with the grid, as the canvas shows
// it; an SVG frames the plan. withUnderlay draws the plan's underlay, if any, under it.
void ExportPlan(const TPlanDocument& plan, TPlanFormat format, const std::string& path, uint8_t pngScale,
                bool withUnderlay = false);
// The plan as a document: either format framed alike (the plan's bounds and a margin), the grid
// under it if asked for.
void ExportFramedPlan(const TPlanDocument& plan, TPlanFormat format, const std::string& path, uint8_t pngScale,
                      bool grid, bool withUnderlay = false);
// The whole report as PDF, or its bill of materials as CSV.
void ExportReport(const TReportData& report, TReportFormat format, const std::string& path);
// A building's report: a part per floor and the total as PDF, or the bill with a floor column.
void ExportBuildingReport(const std::vector<TFloorReport>& floors, const TBuildingTotal& total, TReportFormat format,
                          const std::string& path);

void WriteFileBytes(const std::string& path, const QByteArray& bytes);
