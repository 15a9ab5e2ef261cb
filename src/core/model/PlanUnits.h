#pragma once
// Plan units as the user reads them: a unit is 5 cm, so the 10-unit grid is half a metre.
#include <cstdint>
#include <string>

inline constexpr double PlanUnitsPerMetre = 20;
inline constexpr double PlanUnitMm = 1000 / PlanUnitsPerMetre;

// "2.35 м": the length in metres with two decimals and the unit in the interface language.
std::string MetresText(double units);
// The number alone with two decimals: "2.35".
std::string MetresNumber(double units);
