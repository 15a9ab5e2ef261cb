#pragma once
// Small networks built directly in the analysis state.
#include "analysis/AnalysisState.h"
#include "model/ElementData.h"

#include <ostream>
#include <vector>

inline TElRecord Seg(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t strength = 100, int32_t number = 0,
                     uint8_t kind = kindWall)
{
    TElRecord r;
    r.Kind = kind;
    r.Number = number;
    r.Strength = strength;
    r.Detection = 100;
    r.X1 = x1, r.Y1 = y1, r.X2 = x2, r.Y2 = y2;
    return r;
}

inline TAnalys NetworkOf(const std::vector<TElRecord>& elements)
{
    TAnalys s;
    for (TElRecord e : elements)
        AddElement(s, e);
    return s;
}

// What the stages may change of an element: its end points; strength and number show which
// plan element a piece still names.
struct TSegView {
    int32_t X1, Y1, X2, Y2;
    int Strength;
    int32_t Number;
    friend bool operator==(const TSegView&, const TSegView&) = default;
    friend std::ostream& operator<<(std::ostream& os, const TSegView& v)
    {
        return os << "(" << v.X1 << "," << v.Y1 << ")-(" << v.X2 << "," << v.Y2 << ") s" << v.Strength << " #"
                  << v.Number;
    }
};

inline std::vector<TSegView> SegmentsOf(const TAnalys& s)
{
    std::vector<TSegView> out;
    for (const TElRecord& e : s.Elements)
        out.push_back({e.X1, e.Y1, e.X2, e.Y2, e.Strength, e.Number});
    return out;
}
