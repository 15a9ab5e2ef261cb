#include "export/PlanScale.h"

#include <array>

namespace {

// 1, 2, 5 times a power of ten, from the smallest upward.
template <class F>
double FirstRound(double from, F&& fits)
{
    for (double power = from;; power *= 10)
        for (const double step : std::array{1.0, 2.0, 5.0})
            if (fits(step * power) || step * power > 1e9)
                return step * power;
}

} // namespace

int StandardScale(QSizeF planUnits, QSizeF roomMm)
{
    // From 1:50 on: 50, 100, 200, 500, 1000, …
    return static_cast<int>(FirstRound(10, [&](double n) {
        const double unit = PlanUnitMm / n;
        return n >= 50 && planUnits.width() * unit <= roomMm.width() && planUnits.height() * unit <= roomMm.height();
    }));
}

double ScaleBarMetres(int scale, double maxMm)
{
    // The first round length too long for the bar; the one before it is the answer.
    double best = 1;
    FirstRound(1, [&](double metres) {
        if (metres * 1000 / scale > maxMm)
            return true;
        best = metres;
        return false;
    });
    return best;
}
