#pragma once
// The catalogue of one detector family as a table for its selection dialog.
#include "platform/UiServices.h"

#include <cstdint>
#include <string>
#include <vector>

struct TCatalogueTable {
    struct Row {
        uint16_t ID;
        std::vector<std::string> Cells; // one per header, the identifier first
    };
    std::string Caption;
    std::vector<std::string> Headers; // column titles; \n breaks a title into lines
    std::vector<Row> Rows;

    // The row that holds the model, or -1.
    int RowOf(int32_t id) const;
};

TCatalogueTable CatalogueTable(CatalogueFamily family);
