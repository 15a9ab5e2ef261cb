#pragma once
// Finding the elements whose reach overlaps a box without testing every element.
#include "analysis/AnalysisState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

struct TBox {
    int32_t X1, Y1, X2, Y2;
    bool Contains(TPlanPoint p) const { return p.X >= X1 && p.X <= X2 && p.Y >= Y1 && p.Y <= Y2; }
    bool Overlaps(const TBox& o) const { return X1 <= o.X2 && o.X1 <= X2 && Y1 <= o.Y2 && o.Y1 <= Y2; }
};

// Every point that NearSegment accepts, and every crossing that Intersect finds, lies within the
// element's bounding box widened by 1 + √(length + 1) (the ellipse round the segment with the
// slack 2); one more unit covers rounding.
inline TBox ReachOf(TPlanPoint a, TPlanPoint b)
{
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const int32_t m = static_cast<int32_t>(std::ceil(std::sqrt(std::sqrt(dx * dx + dy * dy) + 1))) + 2;
    return {std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + m};
}

inline TBox ReachOf(const TElRecord& e) { return ReachOf(e.P1(), e.P2()); }

// Elements filed under the square cells their boxes cover, so that the boxes overlapping a box
// are found without testing every element. An element whose box changes is filed again; its old
// cells keep a stale entry, which the caller's exact test drops.
class TBoxGrid {
public:
    // Cells over the extent of the boxes.
    explicit TBoxGrid(const std::vector<TBox>& boxes)
    {
        if (boxes.empty())
            return;
        x0_ = y0_ = std::numeric_limits<int32_t>::max();
        int32_t x1 = std::numeric_limits<int32_t>::min(), y1 = x1;
        for (const TBox& b : boxes) {
            x0_ = std::min(x0_, b.X1), y0_ = std::min(y0_, b.Y1);
            x1 = std::max(x1, b.X2), y1 = std::max(y1, b.Y2);
        }
        columns_ = (x1 - x0_) / Cell + 1;
        rows_ = (y1 - y0_) / Cell + 1;
        cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    }

    // Files e in the cells of b. Boxes only shrink as elements are cut, so mostly e is filed
    // there already.
    void File(int32_t e, const TBox& b)
    {
        if (cells_.empty())
            return;
        const TBox range{Column(b.X1), Row(b.Y1), Column(b.X2), Row(b.Y2)};
        if (static_cast<std::size_t>(e) >= filed_.size())
            filed_.resize(static_cast<std::size_t>(e) + 1, TBox{0, 0, -1, -1});
        TBox& filed = filed_[static_cast<std::size_t>(e)];
        if (range.X1 >= filed.X1 && range.X2 <= filed.X2 && range.Y1 >= filed.Y1 && range.Y2 <= filed.Y2)
            return;
        for (int32_t r = range.Y1; r <= range.Y2; ++r)
            for (int32_t c = range.X1; c <= range.X2; ++c)
                if (!filed.Contains({c, r}))
                    cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)]
                        .push_back(e);
        // Still filed in the old cells too; the new range is the one to compare with.
        filed = range;
    }

    // Calls near(e) once for every element filed in a cell the box covers.
    template <class Near>
    void ForNear(const TBox& b, Near near)
    {
        ++stamp_;
        ForCells(b, [&](const std::vector<int32_t>& cell) {
            for (const int32_t e : cell) {
                if (static_cast<std::size_t>(e) >= seen_.size())
                    seen_.resize(static_cast<std::size_t>(e) + 1, 0);
                if (seen_[static_cast<std::size_t>(e)] != stamp_) {
                    seen_[static_cast<std::size_t>(e)] = stamp_;
                    near(e);
                }
            }
        });
    }

private:
    static constexpr int32_t Cell = 64;

    // Pieces and snapped ends may reach a little beyond the first extent; the border cells
    // take them in.
    int32_t Column(int32_t x) const { return std::clamp((x - x0_) / Cell, 0, columns_ - 1); }
    int32_t Row(int32_t y) const { return std::clamp((y - y0_) / Cell, 0, rows_ - 1); }

    template <class Visit>
    void ForCells(const TBox& b, Visit visit)
    {
        if (cells_.empty())
            return;
        for (int32_t r = Row(b.Y1); r <= Row(b.Y2); ++r)
            for (int32_t c = Column(b.X1); c <= Column(b.X2); ++c)
                visit(cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                             static_cast<std::size_t>(c)]);
    }

    int32_t x0_ = 0, y0_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::vector<int32_t>> cells_;
    std::vector<TBox> filed_; // per element: the cell range it was last filed in
    std::vector<uint32_t> seen_;
    uint32_t stamp_ = 0;
};
