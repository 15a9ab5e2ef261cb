#include "waves/WaveObstacles.h"

#include "waves/WaveQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// Why the grid finds every element the plain scan would answer with: an element's crossing is
// computed on one of its edges, and within these bounds (corners and ray starts within
// CoordinateBound, a direction of about unit length) rounding puts it less than a unit off that
// edge, unless the ray runs within ParallelAngle of the edge's direction. So an edge is entered
// in every cell its box grown by Margin touches, the ray's cells are walked until they lie Slack
// beyond the nearest crossing found, and the edges almost parallel to the ray, whose crossing
// may land anywhere, are looked up by their direction and asked whatever their place.

namespace {

constexpr double CoordinateBound = 1e5;
constexpr double Margin = 2.0;
constexpr double Slack = 4.0;
constexpr double ParallelAngle = 2e-6;
constexpr double Pi = std::numbers::pi;
constexpr double HalfPi = std::numbers::pi / 2;
constexpr uint32_t NoElement = std::numeric_limits<uint32_t>::max();
// Enough cells for the largest floors without letting an empty corner of a huge extent cost memory.
constexpr double MaxCells = 1 << 22;

bool SameEdges(const TCorners& a, const TCorners& b)
{
    for (int i = 0; i < 4; ++i)
        if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].A != b[i].A || a[i].B != b[i].B || a[i].C != b[i].C)
            return false;
    return true;
}

// The edge lines are those ComputeEdges makes from the corners.
bool EdgesFollowCorners(const TCorners& c)
{
    for (int i = 0; i < 4; ++i) {
        const TCornerEdge& a = c[i];
        const TCornerEdge& b = c[(i + 1) % 4];
        const int64_t dx = int64_t{b.X} - a.X, dy = int64_t{b.Y} - a.Y;
        if (a.A != int64_t{a.Y} - b.Y || a.B != dx || a.C != dy * a.X - dx * a.Y)
            return false;
    }
    return true;
}

bool WithinBound(double v)
{
    return std::abs(v) <= CoordinateBound;
}

// The angle of the line along (dx, dy), in [0, pi].
double LineAngle(double dx, double dy)
{
    if (dy < 0 || (dy == 0 && dx < 0))
        return std::atan2(-dy, -dx);
    return std::atan2(dy, dx);
}

} // namespace

// The nearest crossing among the elements asked so far, each element asked once per query.
class TWaveObstacles::TNearest {
public:
    TNearest(const TWaveObstacles& obstacles, double px, double py, double dx, double dy)
        : obstacles_(obstacles), px_(px), py_(py), dx_(dx), dy_(dy)
    {
        if (++obstacles_.stamp_ == 0) {
            std::ranges::fill(obstacles_.asked_, 0);
            obstacles_.stamp_ = 1;
        }
    }

    void Ask(uint32_t element)
    {
        uint32_t& asked = obstacles_.asked_[element];
        if (asked == obstacles_.stamp_)
            return;
        asked = obstacles_.stamp_;
        TEdgeHit hit;
        if (!WaveHitCorners(obstacles_.elements_[element], px_, py_, dx_, dy_, hit) || !(hit.Distance < TEdgeHit::None))
            return;
        if (hit.Distance < Hit.Distance || (hit.Distance == Hit.Distance && element < Element)) {
            Hit = hit;
            Element = element;
        }
    }

    TEdgeHit Hit;
    uint32_t Element = NoElement;

private:
    const TWaveObstacles& obstacles_;
    double px_, py_, dx_, dy_;
};

TWaveObstacles::TWaveObstacles(const TPlanLists& plan)
{
    ForEachWaveObstacleList(plan, [&](const auto& list) {
        list.ForEach([&](const auto& element) { elements_.push_back(element.Corners); });
    });
    asked_.assign(elements_.size(), 0);
    scanOnly_ = std::ranges::any_of(elements_, [](const TCorners& c) {
        return std::ranges::any_of(c, [](const TCornerEdge& e) { return !WithinBound(e.X) || !WithinBound(e.Y); });
    });
    if (scanOnly_)
        return;
    for (uint32_t i = 0; i < elements_.size(); ++i) {
        const TCorners& c = elements_[i];
        if (!EdgesFollowCorners(c)) {
            loose_.push_back(i);
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const int64_t ex = int64_t{c[(k + 1) % 4].X} - c[k].X, ey = int64_t{c[(k + 1) % 4].Y} - c[k].Y;
            if (ex != 0 || ey != 0) // an edge of length 0 never counts as crossed
                directions_.push_back({LineAngle(static_cast<double>(ex), static_cast<double>(ey)), i});
        }
    }
    std::ranges::sort(directions_, {}, &TEdgeDirection::Angle);
    buildGrid();
}

void TWaveObstacles::buildGrid()
{
    double minX = CoordinateBound, minY = CoordinateBound, maxX = -CoordinateBound, maxY = -CoordinateBound;
    std::size_t placed = 0;
    for (uint32_t i = 0, l = 0; i < elements_.size(); ++i) {
        if (l < loose_.size() && loose_[l] == i) {
            ++l;
            continue;
        }
        ++placed;
        for (const TCornerEdge& e : elements_[i]) {
            minX = std::min<double>(minX, e.X), maxX = std::max<double>(maxX, e.X);
            minY = std::min<double>(minY, e.Y), maxY = std::max<double>(maxY, e.Y);
        }
    }
    if (placed == 0)
        return;
    originX_ = minX - Margin;
    originY_ = minY - Margin;
    const double width = maxX - minX + 2 * Margin, height = maxY - minY + 2 * Margin;
    const double area = width * height;
    cellSize_ = std::max({4.0, std::sqrt(area / (2.0 * static_cast<double>(placed))), std::sqrt(area / MaxCells)});
    columns_ = std::max(1, static_cast<int32_t>(std::ceil(width / cellSize_)));
    rows_ = std::max(1, static_cast<int32_t>(std::ceil(height / cellSize_)));
    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);

    const auto cellRange = [&](double lo, double hi, double origin, int32_t count) {
        const auto at = [&](double v) {
            return std::clamp(static_cast<int32_t>(std::floor((v - origin) / cellSize_)), 0, count - 1);
        };
        return std::pair{at(lo - Margin), at(hi + Margin)};
    };
    // Every cell that a box of an edge of element i, grown by the margin, touches; once per cell.
    std::vector<uint32_t> last(cells, NoElement);
    const auto forEachCell = [&](uint32_t i, auto&& f) {
        const TCorners& c = elements_[i];
        for (int k = 0; k < 4; ++k) {
            const TCornerEdge& a = c[k];
            const TCornerEdge& b = c[(k + 1) % 4];
            const auto [c0, c1] = cellRange(std::min(a.X, b.X), std::max(a.X, b.X), originX_, columns_);
            const auto [r0, r1] = cellRange(std::min(a.Y, b.Y), std::max(a.Y, b.Y), originY_, rows_);
            for (int32_t r = r0; r <= r1; ++r)
                for (int32_t col = c0; col <= c1; ++col) {
                    const std::size_t cell = static_cast<std::size_t>(r) * columns_ + col;
                    if (last[cell] != i) {
                        last[cell] = i;
                        f(cell);
                    }
                }
        }
    };
    const auto forEachPlaced = [&](auto&& f) {
        for (uint32_t i = 0, l = 0; i < elements_.size(); ++i) {
            if (l < loose_.size() && loose_[l] == i)
                ++l;
            else
                f(i);
        }
    };
    cellFirst_.assign(cells + 1, 0);
    forEachPlaced([&](uint32_t i) { forEachCell(i, [&](std::size_t cell) { ++cellFirst_[cell + 1]; }); });
    for (std::size_t cell = 0; cell < cells; ++cell)
        cellFirst_[cell + 1] += cellFirst_[cell];
    cellElements_.resize(cellFirst_[cells]);
    std::vector<uint32_t> fill(cellFirst_.begin(), cellFirst_.end() - 1);
    std::ranges::fill(last, NoElement);
    forEachPlaced([&](uint32_t i) { forEachCell(i, [&](std::size_t cell) { cellElements_[fill[cell]++] = i; }); });
}

bool TWaveObstacles::Matches(const TPlanLists& plan) const
{
    std::size_t i = 0;
    bool same = true;
    ForEachWaveObstacleList(plan, [&](const auto& list) {
        for (const auto& element : list.Elements()) {
            if (!same)
                return;
            same = i < elements_.size() && SameEdges(element.Corners, elements_[i]);
            ++i;
        }
    });
    return same && i == elements_.size();
}

bool TWaveObstacles::Query(double px, double py, double dx, double dy, double& distance, int32_t& x1, int32_t& y1,
                           int32_t& x2, int32_t& y2) const
{
    TNearest nearest(*this, px, py, dx, dy);
    const double length2 = dx * dx + dy * dy;
    if (scanOnly_ || !WithinBound(px) || !WithinBound(py) || !(length2 >= 0.25 && length2 <= 4)) {
        askAll(nearest);
    } else {
        for (const uint32_t element : loose_)
            nearest.Ask(element);
        askAlongDirection(nearest, dx, dy);
        askAlongRay(nearest, px, py, dx, dy);
    }
    return WaveAnswer(nearest.Element == NoElement ? nullptr : &nearest.Hit, distance, x1, y1, x2, y2);
}

TWaveQuery TWaveObstacles::Bound() const
{
    return [this](double px, double py, double dx, double dy, double& distance, int32_t& x1, int32_t& y1, int32_t& x2,
                  int32_t& y2) { return Query(px, py, dx, dy, distance, x1, y1, x2, y2); };
}

void TWaveObstacles::askAll(TNearest& nearest) const
{
    for (uint32_t i = 0; i < elements_.size(); ++i)
        nearest.Ask(i);
}

void TWaveObstacles::askAlongDirection(TNearest& nearest, double dx, double dy) const
{
    // A ray exactly along an axis meets every edge along that axis with a denominator of exactly
    // zero, which the element's arithmetic never counts as a crossing.
    const double never = dy == 0 ? 0.0 : dx == 0 ? HalfPi : -1.0;
    const auto askBetween = [&](double lo, double hi) {
        const auto angle = [](const TEdgeDirection& e) { return e.Angle; };
        const auto first = std::ranges::lower_bound(directions_, lo, {}, angle);
        const auto last = std::ranges::upper_bound(first, directions_.end(), hi, {}, angle);
        // Not equal_range: its subrange does not build with clang 14 over libstdc++ 12.
        const auto skipFirst = std::ranges::lower_bound(first, last, never, {}, angle);
        const auto skipLast = std::ranges::upper_bound(skipFirst, last, never, {}, angle);
        for (auto it = first; it != skipFirst; ++it)
            nearest.Ask(it->Element);
        for (auto it = skipLast; it != last; ++it)
            nearest.Ask(it->Element);
    };
    const double phi = LineAngle(dx, dy);
    askBetween(phi - ParallelAngle, phi + ParallelAngle);
    if (phi - ParallelAngle < 0)
        askBetween(phi - ParallelAngle + Pi, Pi);
    if (phi + ParallelAngle > Pi)
        askBetween(0, phi + ParallelAngle - Pi);
}

void TWaveObstacles::askAlongRay(TNearest& nearest, double px, double py, double dx, double dy) const
{
    if (cellFirst_.empty())
        return;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double nx = dx / length, ny = dy / length;
    const double left = originX_, top = originY_;
    const double right = left + columns_ * cellSize_, bottom = top + rows_ * cellSize_;
    // The part of the ray inside the grid, by the distance along it.
    double enter = 0, leave = TEdgeHit::None + Slack;
    const auto clip = [&](double p, double n, double lo, double hi) {
        if (n == 0) {
            if (p < lo || p > hi)
                leave = -1;
            return;
        }
        const double a = (lo - p) / n, b = (hi - p) / n;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    };
    clip(px, nx, left, right);
    clip(py, ny, top, bottom);
    if (enter > leave)
        return;

    const auto cellOf = [&](double v, double origin, int32_t count) {
        return std::clamp(static_cast<int32_t>(std::floor((v - origin) / cellSize_)), 0, count - 1);
    };
    int32_t column = cellOf(px + enter * nx, left, columns_), row = cellOf(py + enter * ny, top, rows_);
    constexpr double never = std::numeric_limits<double>::infinity();
    const int32_t stepX = nx > 0 ? 1 : -1, stepY = ny > 0 ? 1 : -1;
    double nextX = nx > 0   ? (left + (column + 1) * cellSize_ - px) / nx
                   : nx < 0 ? (left + column * cellSize_ - px) / nx
                            : never;
    double nextY = ny > 0   ? (top + (row + 1) * cellSize_ - py) / ny
                   : ny < 0 ? (top + row * cellSize_ - py) / ny
                            : never;
    const double deltaX = nx != 0 ? cellSize_ / std::abs(nx) : never;
    const double deltaY = ny != 0 ? cellSize_ / std::abs(ny) : never;
    for (;;) {
        const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
        for (uint32_t k = cellFirst_[cell]; k < cellFirst_[cell + 1]; ++k)
            nearest.Ask(cellElements_[k]);
        const double next = std::min(nextX, nextY);
        if (next > leave || next > nearest.Hit.Distance + Slack)
            return;
        if (nextX < nextY) {
            column += stepX;
            nextX += deltaX;
            if (column < 0 || column >= columns_)
                return;
        } else {
            row += stepY;
            nextY += deltaY;
            if (row < 0 || row >= rows_)
                return;
        }
    }
}
