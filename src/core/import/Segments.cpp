/*
 * Measures distances to straight pieces and looks pieces up by grid cell. Lookups are coarse: they
 * return whatever shares a cell, so callers must check the real distance.
 */
#include "import/Segments.h"

#include <algorithm>

double DistanceTo(TVec p, const TSeg& s)
{
    const double len = s.Len();
    if (len == 0)
        return Distance(p, s.A);
    // Beyond an end, that end counts: from (130, 40) to a piece from (0, 0) to (100, 0), t is cut
    // to 100 and the distance is 50.
    const double t = std::clamp(s.Param(p), 0.0, len);
    return Distance(p, s.At(t));
}

void TSegGrid::Add(std::size_t index, const TSeg& s, double margin)
{
    const long i0 = Index(std::min(s.A.X, s.B.X) - margin), i1 = Index(std::max(s.A.X, s.B.X) + margin);
    const long j0 = Index(std::min(s.A.Y, s.B.Y) - margin), j1 = Index(std::max(s.A.Y, s.B.Y) + margin);
    for (long i = i0; i <= i1; ++i)
        for (long j = j0; j <= j1; ++j)
            Cells[Key(i, j)].push_back(index);
}

std::vector<std::size_t> TSegGrid::Near(TVec p) const
{
    const auto it = Cells.find(Key(Index(p.X), Index(p.Y)));
    return it == Cells.end() ? std::vector<std::size_t>{} : it->second;
}

std::vector<std::size_t> TSegGrid::Near(const TSeg& s) const
{
    std::vector<std::size_t> found;
    const long i0 = Index(std::min(s.A.X, s.B.X)), i1 = Index(std::max(s.A.X, s.B.X));
    const long j0 = Index(std::min(s.A.Y, s.B.Y)), j1 = Index(std::max(s.A.Y, s.B.Y));
    for (long i = i0; i <= i1; ++i)
        for (long j = j0; j <= j1; ++j)
            if (const auto it = Cells.find(Key(i, j)); it != Cells.end())
                found.insert(found.end(), it->second.begin(), it->second.end());
    // A piece spanning several cells is found repeatedly, and unique drops only neighbouring
    // duplicates, so sorting comes first.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
