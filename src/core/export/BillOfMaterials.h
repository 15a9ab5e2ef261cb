#pragma once
// The bill of materials: what the devices of a plan cost, one row per catalogue model and one per
// control unit price. Its total is the report's device cost, counted the same way.
#include "document/PlanLists.h"

#include <cstdint>
#include <string>
#include <vector>

struct TBillRow {
    std::string Family; // "Детектор движения", "Система периметральной охраны", "Датчик битого стекла", "Блок управления"
    int32_t ModelId = 0; // the catalogue identifier; 0 for control units, which are priced one by one
    std::string Model;
    int32_t Count = 0;
    int32_t UnitPrice = 0;
    int32_t Total = 0;
};

// Rows in the order motion detectors, perimeter systems, glass-break sensors, control units;
// within a family by identifier (control units by price). Sums are checked like the figures.
std::vector<TBillRow> BillOfMaterials(const TPlanLists& plan);

int32_t BillTotal(const std::vector<TBillRow>& rows);
