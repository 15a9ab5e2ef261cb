#include "waves/Emission.h"

#include "platform/Checked.h"
#include "waves/Waves.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr uint8_t MaxReflections = 2;
constexpr int32_t WaveColour = 0; // black
} // namespace

void EmitWave(const TMoveDet1& d, const TWaveQuery& query)
{
    WaveList.AddFanWave(d.End1(), d.End2(), d.Corn_rev / 4, rt::mul(20, d.Rad_Rev), MaxReflections, WaveColour, query);
}

void EmitWave(const TPerimDet1& d, const TWaveQuery& query)
{
    const TPlanPoint c1 = d.Corner(1), c2 = d.Corner(2);
    const int32_t ex = rt::sub(c2.X, c1.X), ey = rt::sub(c2.Y, c1.Y);
    const int32_t length = rt::roundEven(std::sqrt(static_cast<double>(rt::add(rt::mul(ex, ex), rt::mul(ey, ey)))));
    const int32_t reach = std::min(rt::mul(20, d.Distance), length);
    WaveList.AddLineWave(d.End1(), 10, d.End2(), reach, MaxReflections, WaveColour, query);
}
