#pragma once
// The canvas's last picture of a plan, remembered as what each element drew where, so that the
// next redraw paints again only the pixels whose drawing changed.
#include "document/PlanLists.h"

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class TPlanFrame {
public:
    // One element's drawing (or the part drawn under the elements): the pixels its primitives
    // reach and a digest of the primitives themselves.
    struct TTouch {
        const void* Key = nullptr;
        QRect Pixels;
        std::size_t Digest = 0;
        int Pen = 1; // the canvas pen the drawing starts with
    };

    // Draws as RedrawPlan does, but where the last picture can be kept, only inside the union of
    // the old and new pixels of every drawing that changed, came or went, and of the part of the
    // window that scrolling uncovered.
    void Redraw(const TPlanLists& plan, const std::function<void()>& under);
    // The part (surface pixels) the last Redraw painted: empty when nothing changed, the whole
    // extent when the picture before could not be kept.
    QRect Painted() const { return painted_; }
    // The next Redraw paints everything.
    void Forget() { Touches.clear(); }

private:
    struct TRecord {
        std::vector<TTouch> Touches;
        bool Whole = false; // a picture laid over the plan reaches everything
        int EndPen = 1;
    };
    TRecord record(const TPlanLists& plan, const std::function<void()>& under) const;
    bool keeps(const TPlanLists& plan, const TRecord& next) const;

    std::vector<TTouch> Touches;
    const TPlanLists* Plan = nullptr;
    uint64_t Revision = 0; // the surface's, after the last picture
    QRect painted_;
};

// The union of the old and new pixels of the touches that differ between two pictures drawn in
// order; whole is set when the kept touches changed their order.
QRect ChangedPixels(const std::vector<TPlanFrame::TTouch>& before, const std::vector<TPlanFrame::TTouch>& after,
                    bool& whole);
