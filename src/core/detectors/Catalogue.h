#pragma once
// The detector catalogue: built-in models of motion detectors, perimeter protection systems
// and glass-break sensors, looked up by identifier. View angles are in degrees, distances in
// metres (20 plan units each), probabilities in percent.
#include "platform/UiServices.h"

#include <cstdint>
#include <string>
#include <vector>

// One figure of a family's models: its name on the command line and its column title in the
// selection dialog (a \n breaks the title into lines).
struct TCatalogueFigure {
    const char* Key;
    const char* Header;
};

struct TCatalogueModel {
    uint16_t ID;
    std::string Name;
    std::vector<int32_t> Figures; // in the family's figure order
};

// A family of the catalogue, written once for the lookups, the palette, the selection dialog
// and the command line.
struct TCatalogueFamily {
    CatalogueFamily Family;
    const char* Key;     // its name on the command line
    const char* Caption; // the selection dialog's
    std::vector<TCatalogueFigure> Figures;
    std::vector<TCatalogueModel> Models;

    // The model with that identifier, or none.
    const TCatalogueModel* Find(uint16_t id) const;
};

// Motion detectors, perimeter protection systems, glass-break sensors, in that order.
const std::vector<TCatalogueFamily>& CatalogueFamilies();
const TCatalogueFamily& FamilyOf(CatalogueFamily family);

// A model as the interface shows it: the shown name cut to capacity characters, and the figures;
// an unknown identifier gives the name "Модель N отсутствует в каталоге" and zeros.
struct TShownModel {
    std::string Name;
    std::vector<int32_t> Figures;
};
TShownModel ShownModel(CatalogueFamily family, uint16_t id, int capacity);

// The catalogue keeps its model names as they are written (in Russian); the user reads them in
// the interface language.
std::string ShownModelName(const std::string& name);

// ShownModel for callers that take the figures one by one; the trailing byte is never read.
void GetMoveDetAtID(uint16_t id, std::string& name, int capacity, int32_t& cornRev, int32_t& radRev,
                    int32_t& verI, int32_t& verN, int32_t& price, uint8_t& byte);
void GetPerimAtID(uint16_t id, std::string& name, int capacity, int32_t& distance, int32_t& verI,
                  int32_t& verN, int32_t& price, uint8_t& byte);
void GetGlassDetAtID(uint16_t id, std::string& name, int capacity, int32_t& unused, int32_t& verI,
                     int32_t& verN, int32_t& price, uint8_t& byte);

// The catalogue's selection dialogs (through UiServices): the identifier to use.
int32_t SelectMoveDet(uint16_t current);
int32_t SelectPerim(uint16_t current);
int32_t SelectGlassDet(uint16_t current);
