#pragma once
// The bill of materials as CSV for spreadsheets set to Russian: UTF-8 with a byte order mark, a
// header row, ";" between fields, and a last row with the total.
#include "export/BillOfMaterials.h"
#include "export/BuildingReport.h"

#include <string>

std::string BillCsv(const std::vector<TBillRow>& rows);
// A building's: the floor's name in a first column, one total over every floor.
std::string BuildingBillCsv(const std::vector<TFloorReport>& floors);
