#pragma once
// The one drawing surface: front and back bitmaps, the scale, the background grid and the
// primitives. Callers pass plan units; the surface divides by the scale and grows to fit, up to
// MaxPixels a side: what lies beyond is clipped, so memory and time never follow a coordinate.
// The extent is logical: the bitmaps hold only a window of it (the whole extent unless a view
// asks for less), and a primitive outside the window costs its growth check only.
#include "surface/Colour.h"

#include <QImage>
#include <QRect>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

// Whatever shows the surface (the canvas window's paint box). Registered only while it exists.
class SurfaceView {
public:
    virtual ~SurfaceView() = default;
    virtual void SetPaintSize(int width, int height) = 0;
    // front holds the window's pixels, its top left pixel at origin; rect is in surface pixels.
    virtual void PresentImage(const QImage& front, QPoint origin, const QRect& rect) = 0;
};

// Told by the primitives, instead of painting, the pixels each would reach and a digest of what it
// would paint there: two passes with equal touches paint equal pixels.
class TDrawRecorder {
public:
    virtual ~TDrawRecorder() = default;
    virtual void Touch(const QRect& pixels, std::size_t digest) = 0;
    // A picture laid over the plan: no bound is worth keeping.
    virtual void TouchAll() = 0;
};

// Whether a surface keeps a back bitmap. Without one, the back is what the front held at the last
// SaveToBack, and only what pixel runs draw after it can be restored: enough for a run that draws
// its still picture once and then only wave points (the command-line tool's wave display).
enum class TBackBitmap { Kept, None };

struct TValidRect {
    int32_t Left = 1, Top = 1, Right = 5, Bottom = 5;
};

struct TDrawSurface {
    // A floor of 10,600 plan units shows whole from scale 2 on. Kept whole, two bitmaps of
    // 5500 x 5500 hold about 240 MB; a window keeps only its own pixels.
    static constexpr int32_t MaxPixels = 5500;

    QImage FrontBitmap;
    QImage BackBitmap;
    TValidRect ValidRect;
    int32_t PlanHeight = 5;
    int32_t PlanWidth = 5;
    int32_t MinX = 1, MinY = 1;
    int32_t PixelWidth = 5, PixelHeight = 5;
    uint8_t Scale = 1;
    // The pixels the bitmaps hold, in surface pixels; the whole extent while FollowsExtent.
    QRect Window{0, 0, 5, 5};
    bool FollowsExtent = true;

    // Not persistent: the registered view, and a counter of growths for redraw restarts.
    SurfaceView* View = nullptr;
    uint32_t GrowthCount = 0;
    // Grows whenever the bitmaps' pixels or the part of the extent they hold may have changed;
    // a move of the window leaves it and adds the part it uncovered to Exposed instead.
    uint64_t Revision = 0;
    QRect Exposed;
    // While set, the primitives draw on this painter in plan units and leave the bitmaps and the
    // extent alone: the same DrawAll calls then give a vector picture for documents.
    QPainter* Vector = nullptr;
    // Off for pictures of the plan alone: the background stays white.
    bool ShowsGrid = true;

    // A fresh 110-pixel surface at 1:1 that keeps the whole extent.
    void InitSurface(TBackBitmap back = TBackBitmap::Kept);
    void SetScale(uint8_t s);
    // Frees both bitmaps (the canvas window closed); drawing is a no-op until InitSurface.
    void FreeSurface();
    bool Alive() const { return !FrontBitmap.isNull(); }

    int32_t ToPixels(int32_t v) const { return v / Scale; }
    int32_t ToPlan(int32_t v) const;
    void Extend(int32_t px, int32_t py);

    // Keeps pixels only for rect (a view's visible part). The part both windows share keeps its
    // pixels; the newly uncovered part of the back is drawn again by BackPass (or the grid).
    void ShowWindow(const QRect& rect);
    // Keeps the whole extent again (exports, and the reference the window is compared with).
    void ShowWholeExtent();
    // While set, drawing reaches only rect (surface pixels): the part of a picture that changed.
    void LimitTo(const QRect& rect) { limit_ = rect; }
    void Unlimit() { limit_ = QRect(); }
    // What the back holds beyond the grid (the still plan of the wave display); empty for the grid.
    std::function<void()> BackPass;
    // What lies under the grid (the drawing under the plan); empty for a white sheet.
    std::function<void()> UnderGrid;
    // True when nothing within reach plan units of (x, y) could grow the extent or be seen, so a
    // costly picture there may be skipped.
    bool Unseen(int32_t x, int32_t y, int32_t reach) const;
    // The colour of a pixel of the extent, white where the window does not reach.
    QRgb PixelAt(int x, int y) const;

    void DrawPixel(int32_t x, int32_t y, TColor colour);
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour);
    void DrawWideLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour, int width);
    void FillQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                  TColor colour);
    // A picture laid over the plan: toPlan maps its pixels to plan units. Its alpha is kept.
    void DrawPlanPicture(const QImage& picture, const QTransform& toPlan);
    // A picture laid under the grid, opacity (0..1) over the white sheet: kept out of recorded
    // passes, since it lies in the back.
    void DrawUnderPicture(const QImage& picture, const QTransform& toPlan, double opacity);
    // The same for whatever paint draws, in units toPlan maps to plan units.
    void DrawUnder(const QTransform& toPlan, double opacity, const std::function<void(QPainter&)>& paint);
    void DrawSmallDot(int32_t x, int32_t y, TColor colour);
    void DrawDot(int32_t x, int32_t y, TColor colour);
    void DrawGripMark(int32_t x, int32_t y);
    void DrawWarningTriangle(int32_t x, int32_t y);

    // Where only pixel runs have drawn since the front and the back were last made equal, puts
    // back just the pixels they drew over instead of copying the whole back.
    void RestoreFromBack();
    void SaveToBack();
    void ClearFront();
    void ClearBack();
    void Present();
    // Clears the front and draws the grid over the whole extent, unless ShowsGrid is off; the
    // back keeps the result.
    void DrawBackground(TColor colour);
    // The grid's lines within the area x0..x1, y0..y1 (plan units).
    void DrawGrid(int32_t x0, int32_t y0, int32_t x1, int32_t y1, TColor colour);

    // Runs a full redraw pass; if the surface grew during it (growth clears both bitmaps),
    // runs it once more so nothing drawn before the growth is lost.
    void RedrawWithRestart(const std::function<void()>& pass);
    // Runs pass with the primitives telling recorder what they would paint; the bitmaps, the
    // extent and the canvas state are left as they were.
    void Record(TDrawRecorder& recorder, const std::function<void()>& pass);
    // Runs pass with the primitives only growing the extent (and setting the pen) as they would,
    // then resizes and fills the bitmaps once if it grew: a pass that would grow the surface at
    // many of its drawings costs one growth.
    void GrowFor(const std::function<void()>& pass);
    // The pen width the primitives leave behind for the next filled shape's outline: a pass that
    // skips some drawings sets it as they would have left it.
    int CanvasPen() const { return penWidth_; }
    void SetCanvasPen(int width) { penWidth_ = width; }

private:
    friend class TPixelRun;
    struct TDrawnOver {
        QPoint At; // in surface pixels: the window may move meanwhile
        QRgb Was;
    };
    int penWidth_ = 1; // canvas state: DrawGripMark leaves it at 4
    bool keepsBack_ = true;
    // While sameAsBack_ equals Revision, the front's valid pixels are the back's but for those in
    // drawnOver_, in the order pixel runs drew over them.
    uint64_t sameAsBack_ = ~uint64_t{0};
    std::vector<TDrawnOver> drawnOver_;
    QRect limit_;
    TDrawRecorder* recorder_ = nullptr;
    bool growingOnly_ = false; // GrowFor: the extent grows, the bitmaps wait
    bool grewMeanwhile_ = false;
    QRect drawable() const;
    QRect validPixels() const;
    bool recorded(const QRect& bounds, std::initializer_list<int64_t> what);
    template <class Draw>
    void paint(const QRect& bounds, bool exactWhenCut, std::initializer_list<int64_t> what, Draw draw);
    void resizeBitmaps();
    void afterGrowth();
    void moveWindow(const QRect& rect);
    void redrawBack(const QRect& rect);
    void drawDisc(int32_t x, int32_t y, int radius, TColor colour);
    void copyValid(const QImage& from, QImage& to);
    void frontMadeBack();
    void putBackDrawnOver();
    void fillValid(QImage& image);
};

extern TDrawSurface DrawSurface;

inline constexpr TColor GridColour = RGB(230, 230, 230);
