#include "document/PlanFrame.h"

#include "document/PlanPicture.h"
#include "surface/DrawSurface.h"

#include <unordered_map>

namespace {

// Collects the touches of a pass, one per element.
class TTouchRecorder : public TDrawRecorder {
public:
    std::vector<TPlanFrame::TTouch> Touches;
    bool Whole = false;

    void Begin(const void* key) { Touches.push_back({key, QRect(), 0, DrawSurface.CanvasPen()}); }
    void Touch(const QRect& pixels, std::size_t digest) override
    {
        TPlanFrame::TTouch& t = Touches.back();
        t.Pixels |= pixels;
        t.Digest = t.Digest * 1099511628211ull ^ digest;
    }
    void TouchAll() override { Whole = true; }
};

bool sameDrawing(const TPlanFrame::TTouch& a, const TPlanFrame::TTouch& b)
{
    return a.Digest == b.Digest && a.Pixels == b.Pixels;
}

} // namespace

QRect ChangedPixels(const std::vector<TPlanFrame::TTouch>& before, const std::vector<TPlanFrame::TTouch>& after,
                    bool& whole)
{
    whole = false;
    QRect changed;
    // The common case: the same drawings in the same order.
    if (before.size() == after.size()) {
        std::size_t i = 0;
        while (i < before.size() && before[i].Key == after[i].Key) {
            if (!sameDrawing(before[i], after[i]))
                changed |= before[i].Pixels | after[i].Pixels;
            ++i;
        }
        if (i == before.size())
            return changed;
        changed = QRect();
    }
    std::unordered_map<const void*, std::size_t> index;
    index.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        index.emplace(before[i].Key, i);
    std::vector<bool> kept(before.size(), false);
    std::size_t last = 0;
    bool any = false;
    for (const TPlanFrame::TTouch& t : after) {
        const auto found = index.find(t.Key);
        if (found == index.end()) {
            changed |= t.Pixels;
            continue;
        }
        const std::size_t i = found->second;
        // A kept drawing that now lies under one it lay over changes pixels nobody touched.
        if ((any && i <= last) || kept[i]) {
            whole = true;
            return {};
        }
        any = true;
        last = i;
        kept[i] = true;
        if (!sameDrawing(before[i], t))
            changed |= before[i].Pixels | t.Pixels;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i])
            changed |= before[i].Pixels;
    return changed;
}

TPlanFrame::TRecord TPlanFrame::record(const TPlanLists& plan, const std::function<void()>& under) const
{
    TTouchRecorder recorder;
    recorder.Touches.reserve(Touches.size() + 1);
    int endPen = 1;
    DrawSurface.Record(recorder, [&] {
        recorder.Begin(this);
        if (under)
            under();
        DrawPlanElements(plan, [&](const void* element) {
            recorder.Begin(element);
            return true;
        });
        endPen = DrawSurface.CanvasPen();
    });
    return {std::move(recorder.Touches), recorder.Whole, endPen};
}

bool TPlanFrame::keeps(const TPlanLists& plan, const TRecord& next) const
{
    return !Touches.empty() && !next.Whole && Plan == &plan && Revision == DrawSurface.Revision && DrawSurface.Alive();
}

void TPlanFrame::Redraw(const TPlanLists& plan, const std::function<void()>& under)
{
    TRecord next = record(plan, under);
    bool whole = !keeps(plan, next);
    // Not cut to the extent: a drawing that changed beyond it is drawn, and may grow it.
    QRect part = whole ? QRect() : ChangedPixels(Touches, next.Touches, whole);
    part |= DrawSurface.Exposed;
    DrawSurface.Exposed = QRect();
    // Until this picture is drawn, the one before is no longer on the surface.
    Touches.clear();
    const uint32_t growths = DrawSurface.GrowthCount;
    if (whole) {
        RedrawPlan(plan, under);
    } else if (!part.isEmpty()) {
        struct Unlimit {
            ~Unlimit() { DrawSurface.Unlimit(); }
        } unlimit;
        DrawSurface.LimitTo(part);
        // The touches follow the drawing order: the first is the part under the elements.
        std::size_t at = 0;
        const auto drawUnder = [&] {
            at = 1;
            if (under)
                under();
        };
        // An element that reaches nothing of the part is skipped, its pen set as it found it;
        // after a growth, which clears the bitmaps, everything is drawn.
        const auto draws = [&](const void*) {
            const TTouch& t = next.Touches[at++];
            if (growths != DrawSurface.GrowthCount)
                return true;
            DrawSurface.SetCanvasPen(t.Pen);
            return t.Pixels.intersects(part);
        };
        RedrawPlan(plan, drawUnder, draws);
        if (growths == DrawSurface.GrowthCount)
            DrawSurface.SetCanvasPen(next.EndPen);
    }
    // Growth clears the bitmaps, and the pass then draws everything.
    const QRect extent(0, 0, DrawSurface.PixelWidth, DrawSurface.PixelHeight);
    painted_ = whole || growths != DrawSurface.GrowthCount ? extent : part & extent;
    if (next.Whole)
        next.Touches.clear();
    Touches = std::move(next.Touches);
    Plan = &plan;
    Revision = DrawSurface.Revision;
}
