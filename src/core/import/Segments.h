#pragma once
// Straight pieces in millimetres, with the plan's axes (y downwards), and a grid of cells that
// finds the pieces near a point quickly on large drawings.
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

struct TVec {
    double X = 0, Y = 0;
    friend TVec operator+(TVec a, TVec b) { return {a.X + b.X, a.Y + b.Y}; }
    friend TVec operator-(TVec a, TVec b) { return {a.X - b.X, a.Y - b.Y}; }
    friend TVec operator*(TVec a, double k) { return {a.X * k, a.Y * k}; }
    friend bool operator==(TVec, TVec) = default;
};

inline double Dot(TVec a, TVec b) { return a.X * b.X + a.Y * b.Y; }
inline double Cross(TVec a, TVec b) { return a.X * b.Y - a.Y * b.X; }
inline double Length(TVec a) { return std::hypot(a.X, a.Y); }
inline double Distance(TVec a, TVec b) { return Length(a - b); }

struct TSeg {
    TVec A, B;
    double Len() const { return Distance(A, B); }
    TVec Dir() const { return (B - A) * (1 / Len()); } // for a piece of length above 0
    TVec At(double t) const { return A + Dir() * t; }
    double Param(TVec p) const { return Dot(p - A, Dir()); }           // along, from A
    double Off(TVec p) const { return Cross(Dir(), p - A); }          // signed, across
};

// The box round two points, widened by r, as the piece from its low to its high corner.
inline TSeg Box(TVec a, TVec b, double r)
{
    return {{std::fmin(a.X, b.X) - r, std::fmin(a.Y, b.Y) - r}, {std::fmax(a.X, b.X) + r, std::fmax(a.Y, b.Y) + r}};
}

// The distance from p to the piece.
double DistanceTo(TVec p, const TSeg& s);

// Pieces by the square cells their boxes touch.
class TSegGrid {
public:
    explicit TSegGrid(double cell) : Cell(cell) {}
    // Adds piece number `index`, widened by `margin` all round.
    void Add(std::size_t index, const TSeg& s, double margin);
    // The pieces added whose widened box touches the cell of p (each once per call).
    std::vector<std::size_t> Near(TVec p) const;
    // The pieces whose widened box touches the box of s (each once).
    std::vector<std::size_t> Near(const TSeg& s) const;

private:
    double Cell;
    std::unordered_map<long long, std::vector<std::size_t>> Cells;
    long long Key(long i, long j) const { return (static_cast<long long>(i) << 32) ^ (j & 0xffffffffLL); }
    long Index(double v) const { return static_cast<long>(std::floor(v / Cell)); }
};
