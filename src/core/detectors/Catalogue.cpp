#include "detectors/Catalogue.h"

#include "platform/Text.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <QtGlobal>

#include <algorithm>

const std::vector<TMoveDetModel>& MotionDetectorModels()
{
    static const std::vector<TMoveDetModel> models = {
        {1, QT_TRANSLATE_NOOP("Catalogue", "ДД-1 «Обзор-90»"), 90, 12, 90, 5, 1200},
        {2, QT_TRANSLATE_NOOP("Catalogue", "ДД-2 «Широкий угол»"), 110, 10, 85, 6, 900},
        {3, QT_TRANSLATE_NOOP("Catalogue", "ДД-3 «Штора»"), 10, 15, 88, 3, 1100},
        {4, QT_TRANSLATE_NOOP("Catalogue", "ДД-4 «Коридор»"), 30, 25, 92, 4, 2500},
        {5, QT_TRANSLATE_NOOP("Catalogue", "ДД-5 «Потолочный-360»"), 360, 8, 80, 7, 1500},
        {6, QT_TRANSLATE_NOOP("Catalogue", "ДД-6 «Двойная технология»"), 90, 12, 95, 2, 3000},
    };
    return models;
}

const std::vector<TPerimModel>& PerimeterModels()
{
    static const std::vector<TPerimModel> models = {
        {1, QT_TRANSLATE_NOOP("Catalogue", "ПО-1 «ИК-барьер 20»"), 20, 90, 5, 4000},
        {2, QT_TRANSLATE_NOOP("Catalogue", "ПО-2 «Лучевой 50»"), 50, 92, 4, 6500},
        {3, QT_TRANSLATE_NOOP("Catalogue", "ПО-3 «Радиоволновой 100»"), 100, 95, 8, 12000},
        {4, QT_TRANSLATE_NOOP("Catalogue", "ПО-4 «Короткий барьер 5»"), 5, 85, 3, 1800},
    };
    return models;
}

const std::vector<TGlassDetModel>& GlassDetectorModels()
{
    static const std::vector<TGlassDetModel> models = {
        {1, QT_TRANSLATE_NOOP("Catalogue", "СБ-1 «Акустический»"), 90, 3, 800},
        {2, QT_TRANSLATE_NOOP("Catalogue", "СБ-2 «Пьезо»"), 85, 2, 500},
        {3, QT_TRANSLATE_NOOP("Catalogue", "СБ-3 «Комбинированный»"), 95, 4, 1300},
        {4, QT_TRANSLATE_NOOP("Catalogue", "СБ-4 «Поверхностный»"), 80, 5, 400},
    };
    return models;
}

std::string ShownModelName(const std::string& name) { return Translate("Catalogue", name.c_str()); }

namespace {

template <class Model>
const Model* findModel(const std::vector<Model>& models, uint16_t id)
{
    const auto it = std::find_if(models.begin(), models.end(), [id](const Model& m) { return m.ID == id; });
    return it == models.end() ? nullptr : &*it;
}

std::string nameOf(const std::string* known, uint16_t id, int capacity)
{
    const std::string name = known ? ShownModelName(*known)
                                   : WithArgs(Translate("Catalogue", "Модель %1 отсутствует в каталоге"), std::to_string(id));
    return rt::utf8Left(name, static_cast<std::size_t>(std::max(capacity, 0)));
}

} // namespace

void GetMoveDetAtID(uint16_t id, std::string& name, int capacity, int32_t& cornRev, int32_t& radRev,
                    int32_t& verI, int32_t& verN, int32_t& price, uint8_t& byte)
{
    const TMoveDetModel* m = findModel(MotionDetectorModels(), id);
    name = nameOf(m ? &m->Name : nullptr, id, capacity);
    cornRev = m ? m->Corn_rev : 0;
    radRev = m ? m->Rad_Rev : 0;
    verI = m ? m->Ver_I : 0;
    verN = m ? m->Ver_N : 0;
    price = m ? m->Price : 0;
    byte = 0;
}

void GetPerimAtID(uint16_t id, std::string& name, int capacity, int32_t& distance, int32_t& verI,
                  int32_t& verN, int32_t& price, uint8_t& byte)
{
    const TPerimModel* m = findModel(PerimeterModels(), id);
    name = nameOf(m ? &m->Name : nullptr, id, capacity);
    distance = m ? m->Distance : 0;
    verI = m ? m->Ver_I : 0;
    verN = m ? m->Ver_N : 0;
    price = m ? m->Price : 0;
    byte = 0;
}

void GetGlassDetAtID(uint16_t id, std::string& name, int capacity, int32_t& unused, int32_t& verI,
                     int32_t& verN, int32_t& price, uint8_t& byte)
{
    const TGlassDetModel* m = findModel(GlassDetectorModels(), id);
    name = nameOf(m ? &m->Name : nullptr, id, capacity);
    unused = 0;
    verI = m ? m->Ver_I : 0;
    verN = m ? m->Ver_N : 0;
    price = m ? m->Price : 0;
    byte = 0;
}

int32_t SelectMoveDet(uint16_t current) { return Ui().SelectCatalogueModel(CatalogueFamily::Motion, current); }
int32_t SelectPerim(uint16_t current) { return Ui().SelectCatalogueModel(CatalogueFamily::Perimeter, current); }
int32_t SelectGlassDet(uint16_t current) { return Ui().SelectCatalogueModel(CatalogueFamily::Glass, current); }
