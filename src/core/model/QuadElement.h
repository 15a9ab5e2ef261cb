#pragma once
// The quadrilateral element shared by all eight kinds, written once. A kind derives from
// TQuadElement<Kind, Family> and declares only what differs from the defaults below:
//   UpdateDescription()           always (the kind's own text)
//   DrawPicture() const           the picture when not selected (default: filled quadrilateral)
//   Draw() const                  a kind with a picture of its own, selected or not (detectors)
//   bool Marked                   kinds that carry a warning mark
//   GripReach, DragThickness      grip reach and strip thickness after a drag
//   ColourFromRecord, FixedColour whether Colour follows the record
//   AnswersWaves                  false for kinds that do not obstruct waves
//   DragAllowed(x, y, grip)       an extra condition on grip drags
// The calls go to the kind statically; nothing is virtual.
#include "model/ElementData.h"
#include "model/QuadGeometry.h"
#include "platform/Text.h"
#include "surface/Colour.h"
#include "surface/DrawSurface.h"

#include <string>

template <class T>
concept MarkableElement = requires(T& e) { e.Marked = true; };

template <class T>
concept WaveObstacle = T::AnswersWaves;

template <class Kind, TFamily F>
class TQuadElement {
public:
    static constexpr TFamily Family = F;
    static constexpr int32_t GripReach = 10;
    static constexpr int32_t DragThickness = 10;
    static constexpr bool ColourFromRecord = true;
    static constexpr TColor FixedColour = 0;
    static constexpr bool AnswersWaves = true;
    static constexpr std::size_t DescriptionLength = 255;

    TElementData Data;
    std::string Description;
    int32_t Number = 0;
    TCorners Corners{};
    TColor Colour = 0;
    bool Selected = false;
    int32_t ResidueX = 0, ResidueY = 0;

    void InitFromRecord(const TElementData& record, TSnap snap = TSnap::Grid)
    {
        Selected = true;
        ResetResidue();
        if constexpr (MarkableElement<Kind>)
            self().Marked = false;
        Data = record;
        Colour = Kind::ColourFromRecord ? record.Colour : Kind::FixedColour;
        for (int i = 0; i < 4; ++i) {
            Corners[i].X = record.cornerX(i + 1);
            Corners[i].Y = record.cornerY(i + 1);
        }
        self().UpdateDescription();
        for (TCornerEdge& c : Corners)
            ::SnapToGrid(c.X, c.Y, snap);
        ComputeEdges();
    }

    // A new record for the element; its corners stay where they are.
    void ApplyRecord(const TElementData& record)
    {
        Data = record;
        if constexpr (Kind::ColourFromRecord)
            Colour = record.Colour;
        self().UpdateDescription();
    }

    void ComputeEdges() { ::ComputeEdges(Corners); }
    int EdgeSide(int32_t x, int32_t y, int edge) const { return ::EdgeSide(Corners, x, y, edge); }
    bool Contains(int32_t x, int32_t y) const { return IsInside(Corners, x, y); }

    bool SelectAt(int32_t x, int32_t y)
    {
        if (!Contains(x, y))
            return false;
        Selected = true;
        ResetResidue();
        return true;
    }

    std::string NameAt(int32_t x, int32_t y) const { return Contains(x, y) ? Description : std::string(); }
    void SelectInRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { Selected = CornersInRect(Corners, x1, y1, x2, y2); }
    void Unselect() { Selected = false; }

    int HitGrip(int32_t x, int32_t y)
    {
        const int grip = GripAt(F, Corners, x, y, Kind::GripReach);
        if (grip != 0)
            Selected = true;
        return grip;
    }

    // Edges are left as they were until the list recomputes them at the release.
    void DragGrip(int32_t x, int32_t y, int grip, TSnap snap)
    {
        if (!InArea(x, y))
            return;
        if constexpr (F == TFamily::Strip) {
            if (self().DragAllowed(x, y, grip))
                DragStripEnd(Corners, x, y, grip, Kind::DragThickness, snap);
        } else {
            DragBoxCorner(Corners, x, y, grip, snap);
        }
    }

    bool DragAllowed(int32_t, int32_t, int) const { return true; }
    bool InArea(int32_t x, int32_t y) const { return ::InArea(F, x, y); }
    static void SnapToGrid(int32_t& x, int32_t& y, TSnap snap = TSnap::Grid) { ::SnapToGrid(x, y, snap); }

    void MoveBy(int32_t dx, int32_t dy, TSnap snap)
    {
        if (Selected)
            MoveCorners(Corners, dx, dy, ResidueX, ResidueY, snap);
    }

    bool CanMoveBy(int32_t dx, int32_t dy) const { return !Selected || CornersCanMove(F, Corners, dx, dy); }
    void ResetResidue() { ResidueX = ResidueY = 0; }

    void Rotate90(int32_t px, int32_t py, TSnap snap)
    {
        if (!Selected)
            return;
        TCorners turned = Corners;
        RotateCorners(turned, px, py, snap);
        // A turn that would carry a corner out of the plan's area is not made.
        for (const TCornerEdge& c : turned)
            if (!::InArea(TFamily::Box, c.X, c.Y))
                return;
        Corners = turned;
    }

    void StoreGeometry() { Data = StoredRecord(); }

    // The record as a save writes it: the element's values with its present corners.
    TElementData StoredRecord() const
    {
        TElementData r = Data;
        for (int i = 0; i < 4; ++i)
            r.setCorner(i + 1, Corners[i].X, Corners[i].Y);
        return r;
    }

    void Draw() const
    {
        if (Selected) {
            DrawGrips();
            DrawOutline(psDot, RGB(0, 0, 0));
            return;
        }
        self().DrawPicture();
        if constexpr (MarkableElement<Kind>)
            if (self().Marked)
                DrawWarningMark();
    }

    void DrawPicture() const
    {
        const TCorners& c = Corners;
        DrawSurface.FillQuad(c[0].X, c[0].Y, c[1].X, c[1].Y, c[2].X, c[2].Y, c[3].X, c[3].Y, Colour);
    }

    void DrawGrips() const
    {
        for (int grip = 1; grip <= GripCount(F); ++grip) {
            const TPlanPoint g = GripPoint(F, Corners, grip);
            DrawSurface.DrawGripMark(g.X, g.Y);
        }
    }

    // A template, so that clang 14 checks the condition once Kind is complete.
    template <class K = Kind>
    bool WaveHit(double px, double py, double dx, double dy, TEdgeHit& hit) const
        requires WaveObstacle<K>
    {
        return WaveHitCorners(Corners, px, py, dx, dy, hit);
    }

    TPlanPoint Corner(int i) const { return {Corners[i - 1].X, Corners[i - 1].Y}; }
    // The two ends of a strip, mid(1, 4) and mid(2, 3): its grips and the ends of its midline.
    TPlanPoint End1() const requires(F == TFamily::Strip) { return Mid(Corners, 1, 4); }
    TPlanPoint End2() const requires(F == TFamily::Strip) { return Mid(Corners, 2, 3); }

protected:
    void SetDescription(const std::string& text) { Description = rt::utf8Left(text, DescriptionLength); }

    void DrawLineBetween(int i, int j, int style, TColor colour) const
    {
        DrawSurface.DrawLine(Corners[i - 1].X, Corners[i - 1].Y, Corners[j - 1].X, Corners[j - 1].Y, style, colour);
    }

    void DrawOutline(int style, TColor colour) const
    {
        DrawLineBetween(1, 2, style, colour);
        DrawLineBetween(2, 3, style, colour);
        DrawLineBetween(3, 4, style, colour);
        DrawLineBetween(4, 1, style, colour);
    }

    void DrawWarningMark() const
    {
        const TPlanPoint m = Mid(Corners, 1, 2);
        DrawSurface.DrawWarningTriangle(m.X, m.Y);
    }

private:
    Kind& self() { return static_cast<Kind&>(*this); }
    const Kind& self() const { return static_cast<const Kind&>(*this); }
};
