#include "shell/CatalogueTable.h"

#include "detectors/Catalogue.h"
#include "platform/Translate.h"

#include <string>

namespace {

template <class Model, class Cells>
std::vector<TCatalogueTable::Row> rowsOf(const std::vector<Model>& models, Cells cells)
{
    std::vector<TCatalogueTable::Row> rows;
    for (const Model& m : models) {
        std::vector<std::string> c{std::to_string(m.ID), ShownModelName(m.Name)};
        for (int32_t v : cells(m))
            c.push_back(std::to_string(v));
        rows.push_back({m.ID, std::move(c)});
    }
    return rows;
}

} // namespace

int TCatalogueTable::RowOf(int32_t id) const
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i].ID == id)
            return static_cast<int>(i);
    return -1;
}

TCatalogueTable CatalogueTable(CatalogueFamily family)
{
    TCatalogueTable t;
    switch (family) {
    case CatalogueFamily::Motion:
        t.Caption = Translate("Catalogue", "Каталог детекторов движения");
        t.Headers = {Translate("Catalogue", "Код"),
                     Translate("Catalogue", "Модель"),
                     Translate("Catalogue", "Угол\nобзора (°)"),
                     Translate("Catalogue", "Радиус\nобзора (м)"),
                     Translate("Catalogue", "Вер.\nобнаружения (%)"),
                     Translate("Catalogue", "Вер. ложного\nсрабатывания (%)"),
                     Translate("Catalogue", "Цена")};
        t.Rows = rowsOf(MotionDetectorModels(), [](const TMoveDetModel& m) {
            return std::vector<int32_t>{m.Corn_rev, m.Rad_Rev, m.Ver_I, m.Ver_N, m.Price};
        });
        break;
    case CatalogueFamily::Perimeter:
        t.Caption = Translate("Catalogue", "Каталог систем периметральной охраны");
        t.Headers = {Translate("Catalogue", "Код"),
                     Translate("Catalogue", "Модель"),
                     Translate("Catalogue", "Макс. расстояние\nмежду датчиками (м)"),
                     Translate("Catalogue", "Вер.\nобнаружения (%)"),
                     Translate("Catalogue", "Вер. ложного\nсрабатывания (%)"),
                     Translate("Catalogue", "Цена")};
        t.Rows = rowsOf(PerimeterModels(), [](const TPerimModel& m) {
            return std::vector<int32_t>{m.Distance, m.Ver_I, m.Ver_N, m.Price};
        });
        break;
    case CatalogueFamily::Glass:
        t.Caption = Translate("Catalogue", "Каталог датчиков битого стекла");
        t.Headers = {Translate("Catalogue", "Код"), Translate("Catalogue", "Модель"),
                     Translate("Catalogue", "Вер.\nобнаружения (%)"),
                     Translate("Catalogue", "Вер. ложного\nсрабатывания (%)"), Translate("Catalogue", "Цена")};
        t.Rows = rowsOf(GlassDetectorModels(), [](const TGlassDetModel& m) {
            return std::vector<int32_t>{m.Ver_I, m.Ver_N, m.Price};
        });
        break;
    }
    return t;
}
