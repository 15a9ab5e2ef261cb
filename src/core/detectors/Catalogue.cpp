/*
 * Answers lookups from a table built into the program. ShownModel finds the family, then the model
 * in it, and returns a display name with the figures; the Get...AtID functions unpack those
 * figures by position into separate variables. The order of figures in the table is therefore a
 * contract with these functions. Texts stay untranslated in the table and are translated at each
 * lookup, so they follow the interface language. The selection functions only pass the request on
 * to the UI services.
 */
#include "detectors/Catalogue.h"

#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <QtGlobal>

#include <algorithm>
#include <tuple>
#include <utility>

// Built on the first call and kept until the program ends, so pointers and references into it stay
// valid. QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as written.
// Each model's numbers must match its family's figure list in count and order: motion model 1
// reads as angle 90, radius 12, detection 90, false triggering 5, price 1200. A figure inserted in
// the middle shifts the indices used by the Get...AtID functions.
const std::vector<TCatalogueFamily>& CatalogueFamilies()
{
    static const std::vector<TCatalogueFamily> families = {
        {CatalogueFamily::Motion,
         "motion",
         QT_TRANSLATE_NOOP("Catalogue", "Каталог детекторов движения"),
         {{"Corn_rev", QT_TRANSLATE_NOOP("Catalogue", "Угол\nобзора (°)")},
          {"Rad_Rev", QT_TRANSLATE_NOOP("Catalogue", "Радиус\nобзора (м)")},
          {"Ver_I", QT_TRANSLATE_NOOP("Catalogue", "Вер.\nобнаружения (%)")},
          {"Ver_N", QT_TRANSLATE_NOOP("Catalogue", "Вер. ложного\nсрабатывания (%)")},
          {"Price", QT_TRANSLATE_NOOP("Catalogue", "Цена")}},
         {
             {1, QT_TRANSLATE_NOOP("Catalogue", "ДД-1 «Обзор-90»"), {90, 12, 90, 5, 1200}},
             {2, QT_TRANSLATE_NOOP("Catalogue", "ДД-2 «Широкий угол»"), {110, 10, 85, 6, 900}},
             {3, QT_TRANSLATE_NOOP("Catalogue", "ДД-3 «Штора»"), {10, 15, 88, 3, 1100}},
             {4, QT_TRANSLATE_NOOP("Catalogue", "ДД-4 «Коридор»"), {30, 25, 92, 4, 2500}},
             {5, QT_TRANSLATE_NOOP("Catalogue", "ДД-5 «Потолочный-360»"), {360, 8, 80, 7, 1500}},
             {6, QT_TRANSLATE_NOOP("Catalogue", "ДД-6 «Двойная технология»"), {90, 12, 95, 2, 3000}},
         }},
        {CatalogueFamily::Perimeter,
         "perimeter",
         QT_TRANSLATE_NOOP("Catalogue", "Каталог систем периметральной охраны"),
         {{"Distance", QT_TRANSLATE_NOOP("Catalogue", "Макс. расстояние\nмежду датчиками (м)")},
          {"Ver_I", QT_TRANSLATE_NOOP("Catalogue", "Вер.\nобнаружения (%)")},
          {"Ver_N", QT_TRANSLATE_NOOP("Catalogue", "Вер. ложного\nсрабатывания (%)")},
          {"Price", QT_TRANSLATE_NOOP("Catalogue", "Цена")}},
         {
             {1, QT_TRANSLATE_NOOP("Catalogue", "ПО-1 «ИК-барьер 20»"), {20, 90, 5, 4000}},
             {2, QT_TRANSLATE_NOOP("Catalogue", "ПО-2 «Лучевой 50»"), {50, 92, 4, 6500}},
             {3, QT_TRANSLATE_NOOP("Catalogue", "ПО-3 «Радиоволновой 100»"), {100, 95, 8, 12000}},
             {4, QT_TRANSLATE_NOOP("Catalogue", "ПО-4 «Короткий барьер 5»"), {5, 85, 3, 1800}},
         }},
        {CatalogueFamily::Glass,
         "glass",
         QT_TRANSLATE_NOOP("Catalogue", "Каталог датчиков битого стекла"),
         {{"Ver_I", QT_TRANSLATE_NOOP("Catalogue", "Вер.\nобнаружения (%)")},
          {"Ver_N", QT_TRANSLATE_NOOP("Catalogue", "Вер. ложного\nсрабатывания (%)")},
          {"Price", QT_TRANSLATE_NOOP("Catalogue", "Цена")}},
         {
             {1, QT_TRANSLATE_NOOP("Catalogue", "СБ-1 «Акустический»"), {90, 3, 800}},
             {2, QT_TRANSLATE_NOOP("Catalogue", "СБ-2 «Пьезо»"), {85, 2, 500}},
             {3, QT_TRANSLATE_NOOP("Catalogue", "СБ-3 «Комбинированный»"), {95, 4, 1300}},
             {4, QT_TRANSLATE_NOOP("Catalogue", "СБ-4 «Поверхностный»"), {80, 5, 400}},
         }},
    };
    return families;
}

// A family value that has no entry in the table raises RangeError, so callers can use the
// reference without a check.
const TCatalogueFamily& FamilyOf(CatalogueFamily family)
{
    for (const TCatalogueFamily& f : CatalogueFamilies())
        if (f.Family == family)
            return f;
    throw rt::RangeError();
}

// Identifiers are compared by value and need not follow the position in the list. The pointer
// leads into Models itself and lives as long as that vector is unchanged; null means an unknown
// identifier.
const TCatalogueModel* TCatalogueFamily::Find(uint16_t id) const
{
    const auto it = std::ranges::find(Models, id, &TCatalogueModel::ID);
    return it == Models.end() ? nullptr : &*it;
}

// The Russian name is itself the translation key, so changing a name in the table also detaches
// its translations.
std::string ShownModelName(const std::string& name) { return Translate("Catalogue", name.c_str()); }

// Never fails for an unknown identifier, so an element with a model the catalogue lacks can still
// be described.
TShownModel ShownModel(CatalogueFamily family, uint16_t id, int capacity)
{
    const TCatalogueFamily& f = FamilyOf(family);
    const TCatalogueModel* m = f.Find(id);
    // The message for an absent model carries its number and is cut to capacity like a real name.
    const std::string name = m ? ShownModelName(m->Name)
                               : WithArgs(Translate("Catalogue", "Модель %1 отсутствует в каталоге"), std::to_string(id));
    // A negative capacity becomes 0 first, as the cast to size_t would turn it into a huge length.
    // The zeros are as many as the family has figures, so the fixed indices in the functions below
    // stay in range for unknown models too.
    return {rt::utf8Left(name, static_cast<std::size_t>(std::max(capacity, 0))),
            m ? m->Figures : std::vector<int32_t>(f.Figures.size(), 0)};
}

// Indices 0 to 4 follow the motion family's figure list; std::tie copies them into the caller's
// variables in one assignment.
void GetMoveDetAtID(uint16_t id, std::string& name, int capacity, int32_t& cornRev, int32_t& radRev,
                    int32_t& verI, int32_t& verN, int32_t& price, uint8_t& byte)
{
    TShownModel m = ShownModel(CatalogueFamily::Motion, id, capacity);
    name = std::move(m.Name);
    std::tie(cornRev, radRev, verI, verN, price) = std::tie(m.Figures[0], m.Figures[1], m.Figures[2], m.Figures[3], m.Figures[4]);
    byte = 0;
}

// The perimeter family has four figures, the distance first: model 1 gives 20, 90, 5 and 4000.
void GetPerimAtID(uint16_t id, std::string& name, int capacity, int32_t& distance, int32_t& verI,
                  int32_t& verN, int32_t& price, uint8_t& byte)
{
    TShownModel m = ShownModel(CatalogueFamily::Perimeter, id, capacity);
    name = std::move(m.Name);
    std::tie(distance, verI, verN, price) = std::tie(m.Figures[0], m.Figures[1], m.Figures[2], m.Figures[3]);
    byte = 0;
}

// Glass models have no angle or distance, so the figures start with the detection probability and
// the parameter unused is set to 0 to leave it defined.
void GetGlassDetAtID(uint16_t id, std::string& name, int capacity, int32_t& unused, int32_t& verI,
                     int32_t& verN, int32_t& price, uint8_t& byte)
{
    TShownModel m = ShownModel(CatalogueFamily::Glass, id, capacity);
    name = std::move(m.Name);
    unused = 0;
    std::tie(verI, verN, price) = std::tie(m.Figures[0], m.Figures[1], m.Figures[2]);
    byte = 0;
}

// The three selections differ only in the family they name, and the dialog's answer is returned
// unchanged.
int32_t SelectMoveDet(uint16_t current) { return Ui().SelectCatalogueModel(CatalogueFamily::Motion, current); }
int32_t SelectPerim(uint16_t current) { return Ui().SelectCatalogueModel(CatalogueFamily::Perimeter, current); }
int32_t SelectGlassDet(uint16_t current) { return Ui().SelectCatalogueModel(CatalogueFamily::Glass, current); }
