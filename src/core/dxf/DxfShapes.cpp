/*
 * Turns arcs, circles and bulged polylines into lists of points, and builds and chains the affine
 * maps that place them. ArcPath pushes the start point and AddArc appends the rest. CirclePath and
 * PolylinePath then drop the arc's last point where the start or the next vertex already supplies
 * it. Angles come in as degrees and are turned into radians before any trigonometry.
 */
#include "dxf/DxfShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The largest angle one chord stands for: a door's swing of 1 m stays within 4 mm of its arc.
constexpr double ChordRadians = std::numbers::pi / 18;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The arc's points after its start, its end included.
void AddArc(std::vector<TDxfPoint>& points, TDxfPoint c, double r, double start, double sweep)
{
    // 45 degrees gives 4.5, so 5 chords of 9 degrees. The lower bound keeps the division below
    // valid for a zero sweep; the upper one stops rounding from giving a full circle a 37th chord.
    const int chords = std::clamp(int(std::ceil(std::fabs(sweep) / ChordRadians)), 1, 36);
    for (int k = 1; k <= chords; ++k) {
        const double a = start + sweep * k / chords;
        points.push_back({c.X + r * std::cos(a), c.Y + r * std::sin(a)});
    }
}

} // namespace

TAffine TAffine::Then(const TAffine& n) const
{
    // Order matters: a shift by (5, 0) and then MirrorX takes x = 1 to -6, the other way round to
    // 4.
    return {n.A * A + n.B * C, n.A * B + n.B * D, n.C * A + n.D * C,
            n.C * B + n.D * D, n.A * E + n.B * F + n.E, n.C * E + n.D * F + n.F};
}

TDxfPoint TAffine::Apply(TDxfPoint p) const { return {A * p.X + B * p.Y + E, C * p.X + D * p.Y + F}; }

TDxfPath TAffine::Apply(TDxfPath path) const
{
    for (TDxfPoint& p : path.Points)
        p = Apply(p);
    return path;
}

TAffine InsertPlace(TDxfPoint at, double scaleX, double scaleY, double degrees)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {c * scaleX, -s * scaleY, s * scaleX, c * scaleY, at.X, at.Y};
}

TAffine MirrorX() { return {-1, 0, 0, 1, 0, 0}; }

TDxfPath ArcPath(TDxfPoint centre, double radius, double fromDegrees, double toDegrees)
{
    // fmod keeps the sign, so 350 to 10 gives -340 and then 20. Equal angles give a full circle.
    double sweep = std::fmod(toDegrees - fromDegrees, 360.0);
    if (sweep <= 0)
        sweep += 360;
    TDxfPath path;
    path.Curved = true;
    const double start = Radians(fromDegrees);
    path.Points.push_back({centre.X + radius * std::cos(start), centre.Y + radius * std::sin(start)});
    AddArc(path.Points, centre, radius, start, Radians(sweep));
    return path;
}

TDxfPath CirclePath(TDxfPoint centre, double radius)
{
    TDxfPath path = ArcPath(centre, radius, 0, 360);
    path.Points.pop_back(); // the end is the start again
    path.Closed = true;
    return path;
}

TDxfPath PolylinePath(const std::vector<TBulgeVertex>& vertices, bool closed)
{
    TDxfPath path;
    path.Closed = closed;
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TDxfPoint p = vertices[i].P;
        path.Points.push_back(p);
        const double b = vertices[i].Bulge;
        if (b == 0 || !std::isfinite(b) || (i + 1 == n && !closed))
            continue;
        const TDxfPoint q = vertices[(i + 1) % n].P;
        const double dx = q.X - p.X, dy = q.Y - p.Y;
        if (dx == 0 && dy == 0)
            continue;
        // The centre lies off the chord's middle along its left normal.
        const double k = (1 - b * b) / (4 * b);
        // A bulge of 1 makes k zero: the centre is the chord's middle and the sweep is pi. A
        // negative bulge puts the centre on the other side and sweeps clockwise.
        const TDxfPoint c{p.X + dx / 2 - dy * k, p.Y + dy / 2 + dx * k};
        const double r = std::hypot(p.X - c.X, p.Y - c.Y);
        AddArc(path.Points, c, r, std::atan2(p.Y - c.Y, p.X - c.X), 4 * std::atan(b));
        path.Points.pop_back(); // the next vertex comes as itself
    }
    // A closed polyline may repeat its first vertex at the end; Closed already implies that side.
    if (closed && path.Points.size() > 1 && path.Points.front() == path.Points.back())
        path.Points.pop_back();
    return path;
}
