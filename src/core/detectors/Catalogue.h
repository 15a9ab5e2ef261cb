#pragma once
// The detector catalogue: built-in models of motion detectors, perimeter protection systems
// and glass-break sensors, looked up by identifier. View angles are in degrees, distances in
// metres (20 plan units each), probabilities in percent.
#include "platform/UiServices.h"

#include <cstdint>
#include <string>
#include <vector>

struct TMoveDetModel {
    uint16_t ID;
    std::string Name;
    int32_t Corn_rev, Rad_Rev, Ver_I, Ver_N, Price;
};

struct TPerimModel {
    uint16_t ID;
    std::string Name;
    int32_t Distance, Ver_I, Ver_N, Price;
};

struct TGlassDetModel {
    uint16_t ID;
    std::string Name;
    int32_t Ver_I, Ver_N, Price;
};

const std::vector<TMoveDetModel>& MotionDetectorModels();
const std::vector<TPerimModel>& PerimeterModels();
const std::vector<TGlassDetModel>& GlassDetectorModels();

// The catalogue keeps its model names as they are written (in Russian); the user reads them in
// the interface language.
std::string ShownModelName(const std::string& name);

// Lookups give the shown name. An unknown identifier gives the name "Модель N отсутствует в каталоге" and zeros.
// The name is cut to capacity characters; the trailing byte is never read by callers.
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
