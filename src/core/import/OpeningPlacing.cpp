/*
 * Finds where an opening lies by projecting its symbol's points onto the nearest wall's centre
 * line, then moving the ends of that span to nearby wall ends on the same line. The grid only
 * narrows the candidates; exact distances decide.
 */
#include "import/OpeningPlacing.h"

#include <algorithm>
#include <limits>

namespace {

// A wall this far from an opening's middle (besides its own size) is not its wall.
constexpr double MaxWallDistance = 1000;
// Pieces whose lines are this close are one wall line.
constexpr double SameLine = 50;
constexpr double ParallelSine = 0.035;

} // namespace

// The walls are kept by reference and the grid stores their indices, so the vector must outlive
// the placer and stay unchanged.
TOpeningPlacer::TOpeningPlacer(const std::vector<TWallPiece>& walls) : Walls(walls), Grid(2000)
{
    for (std::size_t i = 0; i < walls.size(); ++i)
        Grid.Add(i, walls[i].Centre, 0);
}

std::optional<TOpeningPlace> TOpeningPlacer::Place(const std::vector<TVec>& points) const
{
    if (points.empty())
        return std::nullopt;
    TVec lo = points.front(), hi = points.front();
    for (const TVec p : points) {
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    const TVec middle = (lo + hi) * 0.5;
    // Half the symbol's diagonal is added, so a 900 × 100 symbol searches about 1453 mm from its
    // middle.
    const double within = MaxWallDistance + Length(hi - lo) / 2;
    std::optional<std::size_t> nearest;
    double best = std::numeric_limits<double>::max();
    for (const std::size_t i : Grid.Near(Box(middle, middle, within)))
        if (Walls[i].Centre.Len() > 0)
            if (const double d = DistanceTo(middle, Walls[i].Centre); d < best) {
                best = d;
                nearest = i;
            }
    if (!nearest || best > within)
        return std::nullopt;

    const TSeg& line = Walls[*nearest].Centre;
    double t0 = std::numeric_limits<double>::max(), t1 = -t0;
    for (const TVec p : points) {
        t0 = std::min(t0, line.Param(p));
        t1 = std::max(t1, line.Param(p));
    }
    // Happens when the symbol has no extent along the wall, such as a single point.
    if (t1 - t0 <= 0)
        return std::nullopt;
    // Wall ends on the same line near the span's ends: the opening fills the gap between them.
    const double reach = std::max(150.0, (t1 - t0) / 4);
    double snap0 = reach, snap1 = reach, new0 = t0, new1 = t1;
    for (const std::size_t i : Grid.Near(Box(line.At(t0), line.At(t1), reach))) {
        const TSeg& s = Walls[i].Centre;
        if (s.Len() == 0 || std::fabs(Cross(s.Dir(), line.Dir())) > ParallelSine ||
            std::fabs(line.Off(s.A)) > SameLine || std::fabs(line.Off(s.B)) > SameLine)
            continue;
        const double a = line.Param(s.A), b = line.Param(s.B);
        const double low = std::min(a, b), high = std::max(a, b);
        // With a span of 1000 to 1900, a piece ending at 950 moves the start there, and one
        // beginning at 2000 moves the end. A wall running from 0 to 5000 changes neither. The
        // shrinking snap distance lets the closest end win.
        if (std::fabs(high - t0) < snap0 && low < t0) {
            snap0 = std::fabs(high - t0);
            new0 = high;
        }
        if (std::fabs(low - t1) < snap1 && high > t1) {
            snap1 = std::fabs(low - t1);
            new1 = low;
        }
    }
    // Both ends may move inwards, and on a short span they can meet or cross.
    if (new1 - new0 <= 0)
        return std::nullopt;
    return TOpeningPlace{{line.At(new0), line.At(new1)}, *nearest};
}
