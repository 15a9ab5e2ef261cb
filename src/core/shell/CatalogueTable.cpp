/*
 * Flattens one detector family's catalogue into translated text cells, keeping each model's ID
 * beside its cells so that RowOf can find the row again.
 */
#include "shell/CatalogueTable.h"

#include "detectors/Catalogue.h"
#include "platform/Translate.h"

#include <string>

int TCatalogueTable::RowOf(int32_t id) const
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i].ID == id)
            return static_cast<int>(i);
    return -1;
}

TCatalogueTable CatalogueTable(CatalogueFamily family)
{
    const TCatalogueFamily& f = FamilyOf(family);
    TCatalogueTable t;
    t.Caption = Translate("Catalogue", f.Caption);
    t.Headers = {Translate("Catalogue", "Код"), Translate("Catalogue", "Модель")};
    for (const TCatalogueFigure& figure : f.Figures)
        t.Headers.push_back(Translate("Catalogue", figure.Header));
    for (const TCatalogueModel& m : f.Models) {
        // Cells follow the header order: identifier, name, then figures, so a model's Figures must
        // run parallel to the family's for the columns to line up.
        std::vector<std::string> cells{std::to_string(m.ID), ShownModelName(m.Name)};
        for (const int32_t v : m.Figures)
            cells.push_back(std::to_string(v));
        t.Rows.push_back({m.ID, std::move(cells)});
    }
    return t;
}
