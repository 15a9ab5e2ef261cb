#include "DxfFloor.h"

#include "core/dxf/DxfText.h"

#include <cmath>

namespace {

constexpr double Room = 4000, Half = 100; // millimetres: room pitch, half a wall
constexpr int PerRoom = 9;                // entities drawn for each room

void Room1(TDxfText& d, double x, double y)
{
    // The lower wall with a door gap 1500–2500, both faces.
    for (const double f : {y - Half, y + Half}) {
        d.Line("A-WALL", x, f, x + 1500, f).Line("A-WALL", x + 2500, f, x + Room, f);
    }
    d.Insert("A-DOOR", "DOOR", x + 1500, y);
    // The left wall, both faces, and a window on it.
    d.Line("A-WALL", x - Half, y, x - Half, y + Room).Line("A-WALL", x + Half, y, x + Half, y + Room);
    d.Polyline("A-GLAZ", {{x - Half, y + 1000}, {x + Half, y + 1000}, {x + Half, y + 2200}, {x - Half, y + 2200}},
               true);
    d.Circle("A-FURN", x + 2000, y + 2000, 300);
    d.Polyline("A-FURN", {{x + 500, y + 500}, {x + 1200, y + 500}, {x + 1200, y + 900}, {x + 500, y + 900}}, true);
}

} // namespace

std::string DxfFloor(int entities)
{
    const int side = int(std::ceil(std::sqrt(double(entities) / PerRoom)));
    TDxfText dxf;
    dxf.Block("DOOR").Line("0", 0, 0, 1000, 0).Arc("0", 0, 0, 1000, 0, 90).End();
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            Room1(dxf, i * Room, j * Room);
    return dxf.Text();
}
