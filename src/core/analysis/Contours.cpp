#include "analysis/Contours.h"

#include "platform/Checked.h"

void ClearContours(TAnalys& s)
{
    for (TElRecord& e : s.Elements)
        e.Contour = 0;
}

void FindContours(TAnalys& s)
{
    uint8_t count = 0;
    for (int32_t j = 0; j <= s.ElementHigh(); ++j)
        if (s.Elements[j].Contour == 0) {
            count = rt::toU8(count + 1);
            s.Elements[j].Contour = count;
            FloodContour(s, j, count);
        }
    s.ContourCount = count;
}

// Recursion depth is bounded by the size of one contour of the reduced network.
void FloodContour(TAnalys& s, int32_t a, uint8_t n)
{
    for (int32_t i = 0; i <= s.ElementHigh(); ++i) {
        TElRecord& e = s.Elements[i];
        if (e.Contour == 0 && e.SharesEndWith(s.Elements[a])) {
            e.Contour = n;
            FloodContour(s, i, n);
        }
    }
}

uint8_t ContourStrength(TAnalys& s)
{
    int32_t q = 100;
    for (int32_t c = 1; c <= s.ContourCount; ++c) {
        int32_t best = -1;
        uint8_t bs = 100;
        // Strengths above 100 are never chosen; the last of equal weakest ones wins.
        for (int32_t j = 0; j <= s.ElementHigh(); ++j)
            if (s.Elements[j].Contour == c && s.Elements[j].Strength <= bs) {
                best = j;
                bs = s.Elements[j].Strength;
            }
        if (best >= 0) {
            AddWeakElement(s, s.Elements[best]);
            q = rt::div(rt::mul(q, 100 - bs), 100);
        }
    }
    return rt::toU8(100 - q);
}
