/*
 * Builds the text of a DXF drawing in memory from chained calls. Entity calls append pairs of
 * group code and value to the string that Target points at: the entities section by default, the
 * blocks section between Block() and End(). Layers are collected as entities name them, so the
 * layer table needs no separate declaration. Text() puts the sections together and leaves the
 * state as it was, so more entities can follow. Each Block() needs its End() before the drawing's
 * own entities are added.
 */
#pragma once
// A small DXF writer for fixtures and generated drawings: text DXF with the header's units, a
// layer table, blocks and the entities the reader takes.
//
//     TDxfText dxf(TDxfText::Mm);
//     dxf.Polyline("A-WALL", {{0, 0}, {5000, 0}, {5000, 200}, {0, 200}}, true);
//     dxf.Block("DOOR").Line("0", 0, 0, 900, 0).End();
//     dxf.Insert("A-DOOR", "DOOR", 1000, 0, 90);
//     std::string text = dxf.Text();
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

class TDxfText {
public:
    // The numbers are the $INSUNITS codes themselves, written to the header as they stand, so they
    // must not be renumbered; 3 is miles in DXF and is left out.
    enum Units { Unitless = 0, In = 1, Ft = 2, Mm = 4, Cm = 5, M = 6 };
    struct TVertex {
        // Bulge is the tangent of a quarter of the arc's angle from this vertex to the next: 0 is
        // a straight side, 1 a half circle.
        double X = 0, Y = 0, Bulge = 0;
    };

    explicit TDxfText(Units units = Mm) : UnitCode(units) {}

    TDxfText& Line(const std::string& layer, double x1, double y1, double x2, double y2)
    {
        Entity("LINE", layer);
        Pair(10, x1), Pair(20, y1), Pair(11, x2), Pair(21, y2);
        return *this;
    }
    TDxfText& Polyline(const std::string& layer, const std::vector<TVertex>& vertices, bool closed)
    {
        Entity("LWPOLYLINE", layer);
        Pair(90, std::to_string(vertices.size())), Pair(70, closed ? "1" : "0");
        for (const TVertex& v : vertices) {
            Pair(10, v.X), Pair(20, v.Y);
            // A missing code 42 reads as 0, so straight sides leave it out.
            if (v.Bulge != 0)
                Pair(42, v.Bulge);
        }
        return *this;
    }
    // The same as a POLYLINE entity with its VERTEX entities and SEQEND.
    TDxfText& OldPolyline(const std::string& layer, const std::vector<TVertex>& vertices, bool closed)
    {
        Entity("POLYLINE", layer);
        Pair(66, "1"), Pair(70, closed ? "1" : "0"), Pair(10, 0.0), Pair(20, 0.0);
        for (const TVertex& v : vertices) {
            Entity("VERTEX", layer);
            Pair(10, v.X), Pair(20, v.Y), Pair(42, v.Bulge);
        }
        // The vertices are entities of their own, so a reader knows the end of the list only by
        // SEQEND.
        Entity("SEQEND", layer);
        return *this;
    }
    TDxfText& Arc(const std::string& layer, double cx, double cy, double r, double from, double to)
    {
        Entity("ARC", layer);
        Pair(10, cx), Pair(20, cy), Pair(40, r), Pair(50, from), Pair(51, to);
        return *this;
    }
    TDxfText& Circle(const std::string& layer, double cx, double cy, double r)
    {
        Entity("CIRCLE", layer);
        Pair(10, cx), Pair(20, cy), Pair(40, r);
        return *this;
    }
    TDxfText& Insert(const std::string& layer, const std::string& block, double x, double y, double degrees = 0,
                     double scaleX = 1, double scaleY = 1)
    {
        Entity("INSERT", layer);
        Pair(2, block), Pair(10, x), Pair(20, y), Pair(41, scaleX), Pair(42, scaleY), Pair(50, degrees);
        return *this;
    }
    // Entities from here to End() go into the block.
    TDxfText& Block(const std::string& name, double baseX = 0, double baseY = 0)
    {
        // Target changes before the first pair, so that the BLOCK record itself lands in the
        // blocks section.
        Target = &Blocks;
        Pair(0, "BLOCK"), Pair(8, "0"), Pair(2, name), Pair(70, "0"), Pair(10, baseX), Pair(20, baseY);
        return *this;
    }
    TDxfText& End()
    {
        // ENDBLK still belongs to the block, so it is written before Target goes back.
        Pair(0, "ENDBLK"), Pair(8, "0");
        Target = &Entities;
        return *this;
    }

    std::string Text() const
    {
        std::string header = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n" +
                             std::to_string(UnitCode) + "\n0\nENDSEC\n";
        std::string tables = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
        for (const std::string& layer : Layers)
            tables += "0\nLAYER\n2\n" + layer + "\n70\n0\n";
        tables += "0\nENDTAB\n0\nENDSEC\n";
        return header + tables + "0\nSECTION\n2\nBLOCKS\n" + Blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
               Entities + "0\nENDSEC\n0\nEOF\n";
    }

private:
    int UnitCode;
    std::vector<std::string> Layers;
    std::string Blocks, Entities;
    std::string* Target = &Entities;

    void Pair(int code, const std::string& value) { *Target += std::to_string(code) + "\n" + value + "\n"; }
    void Pair(int code, double value)
    {
        char text[40];
        // Six fixed decimals keep exponents out of the text: 5000 becomes 5000.000000.
        std::snprintf(text, sizeof text, "%.6f", value);
        Pair(code, std::string(text));
    }
    void Entity(const char* type, const std::string& layer)
    {
        Pair(0, type), Pair(8, layer);
        // Each layer is listed once, in order of first use; layer 0 is left out of the table.
        if (layer != "0" && std::find(Layers.begin(), Layers.end(), layer) == Layers.end())
            Layers.push_back(layer);
    }
};
