#pragma once
// A DXF drawing as plain geometry per layer: what the rest of the program sees of a DXF file.
// Coordinates are the drawing's own (y upwards), in its units; blocks are expanded and arcs
// are already chords.
#include <optional>
#include <string>
#include <vector>

enum class TDxfUnits { Unitless, Millimetres, Centimetres, Metres, Inches, Feet };

// Millimetres in one drawing unit; a unitless drawing counts as millimetres.
double MillimetresPer(TDxfUnits units);
// The word for files and the command line: "mm", "cm", "m", "in", "ft", "none"; and back.
const char* UnitsId(TDxfUnits units);
std::optional<TDxfUnits> UnitsFromId(const std::string& id);

struct TDxfPoint {
    double X = 0, Y = 0;
    friend bool operator==(TDxfPoint, TDxfPoint) = default;
};

// A chain of straight pieces: a line (two points), a polyline, or an arc or circle as chords.
struct TDxfPath {
    std::vector<TDxfPoint> Points;
    bool Closed = false; // the last point joins the first
    bool Curved = false; // an arc or circle (a door's swing), never a wall face
    int Insert = -1;     // the index of the layer's block insert it belongs to, or -1
};

// A block insert placed directly in the drawing, kept as a unit: a door or window symbol.
struct TDxfInsert {
    std::string Block;
    std::vector<TDxfPath> Paths; // everything it draws, nested blocks included
};

struct TDxfLayer {
    std::string Name;
    int Entities = 0;             // the entities drawn directly on the layer (an insert is one)
    std::vector<TDxfPath> Paths;  // all its geometry, that of its inserts included
    std::vector<TDxfInsert> Inserts;
};

struct TDxfDrawing {
    TDxfUnits Units = TDxfUnits::Unitless;
    std::vector<TDxfLayer> Layers; // in the order the file names them

    const TDxfLayer* Layer(const std::string& name) const;
};

// The drawing's extent in its own units; empty drawings give a zero box at the origin.
struct TDxfBox {
    TDxfPoint Min, Max;
};
TDxfBox Extent(const TDxfDrawing& drawing);
