#pragma once
// What the report says, as titled tables, written once for every form of it (PDF, paper, text).
#include "export/BuildingReport.h"
#include "export/ReportData.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TReportColumn {
    QString Title;
    double Width = 1;     // a share of the page's width
    bool Number = false;  // right-aligned
};

struct TReportTable {
    QString Title;
    std::vector<TReportColumn> Columns;
    std::vector<QStringList> Rows;
};

// The heading of the whole report, in the interface language.
QString ReportTitle();

// The project and its parameters, the file and the date.
TReportTable ProjectTable(const TReportData& r);
// The four figures with their labels and units; one line of explanation without a target.
TReportTable FiguresTable(const TReportData& r);
// One row per target with the weakest element of its contours.
TReportTable TargetsTable(const TReportData& r);
// The building's total: the device cost and the cost ratio of all floors, each floor's system
// strength and the weakest floor.
TReportTable BuildingTable(const TBuildingTotal& total);
// The bill of materials with its total as the last row.
TReportTable BillTable(const TReportData& r);
