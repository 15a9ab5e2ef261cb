#pragma once
// The one drawing surface: front and back bitmaps, the scale, the background grid and the
// primitives. Callers pass plan units; the surface divides by the scale and grows to fit, up to
// MaxPixels a side: what lies beyond is clipped, so memory and time never follow a coordinate.
#include "surface/Colour.h"

#include <QImage>
#include <QTransform>
#include <cstdint>
#include <functional>

class QPainter;

// Whatever shows the surface (the canvas window's paint box). Registered only while it exists.
class SurfaceView {
public:
    virtual ~SurfaceView() = default;
    virtual void SetPaintSize(int width, int height) = 0;
    virtual void PresentImage(const QImage& front, const QRect& rect) = 0;
};

struct TValidRect {
    int32_t Left = 1, Top = 1, Right = 5, Bottom = 5;
};

struct TDrawSurface {
    // Two bitmaps of 5500 x 5500 hold about 240 MB; a floor of 10,600 plan units shows whole
    // from scale 2 on.
    static constexpr int32_t MaxPixels = 5500;

    QImage FrontBitmap;
    QImage BackBitmap;
    TValidRect ValidRect;
    int32_t PlanHeight = 5;
    int32_t PlanWidth = 5;
    int32_t MinX = 1, MinY = 1;
    int32_t PixelWidth = 5, PixelHeight = 5;
    uint8_t Scale = 1;

    // Not persistent: the registered view, and a counter of growths for redraw restarts.
    SurfaceView* View = nullptr;
    uint32_t GrowthCount = 0;
    // While set, the primitives draw on this painter in plan units and leave the bitmaps and the
    // extent alone: the same DrawAll calls then give a vector picture for documents.
    QPainter* Vector = nullptr;

    void InitSurface();
    void SetScale(uint8_t s);
    // Frees both bitmaps (the canvas window closed); drawing is a no-op until InitSurface.
    void FreeSurface();
    bool Alive() const { return !FrontBitmap.isNull(); }

    int32_t ToPixels(int32_t v) const { return v / Scale; }
    int32_t ToPlan(int32_t v) const;
    void Extend(int32_t px, int32_t py);

    void DrawPixel(int32_t x, int32_t y, TColor colour);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour);
    void DrawWideLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour, int width);
    void FillQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                  TColor colour);
    // A picture laid over the plan: toPlan maps its pixels to plan units. Its alpha is kept.
    void DrawPlanPicture(const QImage& picture, const QTransform& toPlan);
    void DrawSmallDot(int32_t x, int32_t y, TColor colour);
    void DrawDot(int32_t x, int32_t y, TColor colour);
    void DrawGripMark(int32_t x, int32_t y);
    void DrawWarningTriangle(int32_t x, int32_t y);

    void RestoreFromBack();
    void SaveToBack();
    void ClearFront();
    void ClearBack();
    void Present();
    void DrawBackground(TColor colour);

    // Runs a full redraw pass; if the surface grew during it (growth clears both bitmaps),
    // runs it once more so nothing drawn before the growth is lost.
    void RedrawWithRestart(const std::function<void()>& pass);

private:
    int penWidth_ = 1; // canvas state: DrawGripMark leaves it at 4
    void resizeBitmaps();
    void drawDisc(int32_t x, int32_t y, int radius, TColor colour);
    void copyValid(const QImage& from, QImage& to);
    void fillValid(QImage& image);
};

extern TDrawSurface DrawSurface;

inline constexpr TColor GridColour = RGB(230, 230, 230);
