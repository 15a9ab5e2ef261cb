#include "import/WallTracing.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Lines closer to parallel than this (the sine of 2 degrees) may be two faces of a wall.
constexpr double ParallelSine = 0.035;
// Pieces that cross at a smaller angle (the sine of 20 degrees) are never joined at a corner.
constexpr double CornerSine = 0.34;
// Shorter faces, overlaps and lone lines are drawing noise.
constexpr double MinLength = 50;
// A line end this close to a face touches it.
constexpr double TouchDistance = 20;
constexpr double GridCell = 2000;

struct TInterval {
    double Lo = 0, Hi = 0;
};

double Shared(TInterval a, TInterval b) { return std::max(0.0, std::min(a.Hi, b.Hi) - std::max(a.Lo, b.Lo)); }

// A thin four-corner outline as its centre line between the middles of its short sides.
std::optional<TWallPiece> OutlineWall(const std::vector<TVec>& c)
{
    if (c.size() != 4)
        return std::nullopt;
    const double e0 = Distance(c[0], c[1]), e1 = Distance(c[1], c[2]), e2 = Distance(c[2], c[3]),
                 e3 = Distance(c[3], c[0]);
    const auto mid = [](TVec a, TVec b) { return (a + b) * 0.5; };
    const bool shortFirst = e0 + e2 < e1 + e3;
    const double thickness = shortFirst ? (e0 + e2) / 2 : (e1 + e3) / 2;
    const TSeg centre = shortFirst ? TSeg{mid(c[0], c[1]), mid(c[2], c[3])} : TSeg{mid(c[1], c[2]), mid(c[3], c[0])};
    if (thickness > MaxFaceGap || thickness <= 0 || centre.Len() < MinLength)
        return std::nullopt;
    return TWallPiece{centre, thickness};
}

struct TFacePair {
    std::size_t I, J;
    double Gap;
    TInterval OnI, OnJ;
};

// Line j as a face opposite line i: the gap between them and the stretch they share.
std::optional<TFacePair> Faces(const std::vector<TSeg>& lines, std::size_t i, std::size_t j)
{
    const TSeg &a = lines[i], &b = lines[j];
    if (std::fabs(Cross(a.Dir(), b.Dir())) > ParallelSine)
        return std::nullopt;
    const double gap = std::fabs(a.Off(b.A) + a.Off(b.B)) / 2;
    if (gap < MinFaceGap || gap > MaxFaceGap)
        return std::nullopt;
    const TInterval onI{std::max(0.0, std::min(a.Param(b.A), a.Param(b.B))),
                        std::min(a.Len(), std::max(a.Param(b.A), a.Param(b.B)))};
    if (onI.Hi - onI.Lo < MinLength)
        return std::nullopt;
    const double j0 = b.Param(a.At(onI.Lo)), j1 = b.Param(a.At(onI.Hi));
    return TFacePair{i, j, gap, onI, {std::min(j0, j1), std::max(j0, j1)}};
}

// The pairs of faces, nearest first, each stretch of a line used by one pair at most.
std::vector<TFacePair> PairFaces(const std::vector<TSeg>& lines)
{
    TSegGrid grid(GridCell);
    for (std::size_t i = 0; i < lines.size(); ++i)
        grid.Add(i, lines[i], MaxFaceGap);
    std::vector<TFacePair> candidates;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const std::size_t j : grid.Near(lines[i]))
            if (j > i)
                if (const auto pair = Faces(lines, i, j))
                    candidates.push_back(*pair);
    std::ranges::stable_sort(candidates, {}, &TFacePair::Gap);
    std::vector<std::vector<TInterval>> used(lines.size());
    const auto free = [&](std::size_t k, TInterval t) {
        return std::ranges::all_of(used[k], [&](TInterval u) { return Shared(u, t) < (t.Hi - t.Lo) / 2; });
    };
    std::vector<TFacePair> pairs;
    for (const TFacePair& p : candidates)
        if (free(p.I, p.OnI) && free(p.J, p.OnJ)) {
            used[p.I].push_back(p.OnI);
            used[p.J].push_back(p.OnJ);
            pairs.push_back(p);
        }
    return pairs;
}

// A lone line from one face to another: the end of a wall at an opening, not a wall.
bool IsCap(const TSeg& line, const std::vector<TSeg>& lines, const std::vector<bool>& isFace, const TSegGrid& grid)
{
    if (line.Len() > MaxFaceGap)
        return false;
    const auto touches = [&](TVec p) {
        return std::ranges::any_of(grid.Near(p), [&](std::size_t k) {
            return isFace[k] && DistanceTo(p, lines[k]) <= TouchDistance;
        });
    };
    return touches(line.A) && touches(line.B);
}

// Moves wall ends that stop short of, or run past, a corner or another wall onto it.
void JoinCorners(std::vector<TWallPiece>& walls)
{
    TSegGrid grid(GridCell);
    for (std::size_t i = 0; i < walls.size(); ++i)
        grid.Add(i, walls[i].Centre, walls[i].Thickness);
    for (std::size_t i = 0; i < walls.size(); ++i)
        for (const std::size_t j : grid.Near(walls[i].Centre)) {
            if (j == i)
                continue;
            TSeg &a = walls[i].Centre, &b = walls[j].Centre;
            if (a.Len() == 0 || b.Len() == 0 || std::fabs(Cross(a.Dir(), b.Dir())) < CornerSine)
                continue;
            const double reach = std::max(walls[i].Thickness, walls[j].Thickness);
            // Where the two centre lines cross.
            const double s = Cross(b.A - a.A, b.Dir()) / Cross(a.Dir(), b.Dir());
            const TVec x = a.At(s);
            TVec* endA = Distance(a.A, x) <= reach ? &a.A : Distance(a.B, x) <= reach ? &a.B : nullptr;
            if (!endA)
                continue;
            TVec* endB = Distance(b.A, x) <= reach ? &b.A : Distance(b.B, x) <= reach ? &b.B : nullptr;
            const double along = b.Param(x);
            if (endB)
                *endB = x; // a corner: both ends meet
            else if (along < 0 || along > b.Len())
                continue; // passes beside the other wall's end
            *endA = x;
        }
}

} // namespace

std::vector<TWallPiece> TraceWalls(const TWallLines& input, double defaultThickness)
{
    std::vector<TWallPiece> walls;
    std::vector<TSeg> lines;
    for (const TSeg& s : input.Lines)
        if (s.Len() >= MinLength / 10)
            lines.push_back(s);
    for (const std::vector<TVec>& outline : input.Outlines) {
        if (const auto wall = OutlineWall(outline)) {
            walls.push_back(*wall);
            continue;
        }
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const TSeg s{outline[k], outline[(k + 1) % outline.size()]};
            if (s.Len() >= MinLength / 10)
                lines.push_back(s);
        }
    }

    std::vector<bool> isFace(lines.size(), false);
    for (const TFacePair& p : PairFaces(lines)) {
        const TSeg& a = lines[p.I];
        const double off = (a.Off(lines[p.J].A) + a.Off(lines[p.J].B)) / 4;
        const TVec shift{-a.Dir().Y * off, a.Dir().X * off};
        walls.push_back({{a.At(p.OnI.Lo) + shift, a.At(p.OnI.Hi) + shift}, p.Gap});
        isFace[p.I] = isFace[p.J] = true;
    }
    TSegGrid faces(GridCell);
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (isFace[k])
            faces.Add(k, lines[k], TouchDistance);
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (!isFace[k] && lines[k].Len() >= MinLength && !IsCap(lines[k], lines, isFace, faces))
            walls.push_back({lines[k], defaultThickness});

    JoinCorners(walls);
    return walls;
}
