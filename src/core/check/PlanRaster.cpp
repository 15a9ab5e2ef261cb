/*
 * Draws the plan's barriers into a grid of cells and splits the free cells into numbered regions,
 * so that asking whether a point is enclosed becomes a lookup. The constructor fixes the bounds
 * and cell size, paints solid bodies and network lines, then calls Label, which needs the finished
 * picture. PlanToCells serves both the painting and RegionAt, so points and barriers land on the
 * same grid.
 */
#include "check/PlanRaster.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct TBounds {
    // Starts inside out, so the first Add sets all four sides and Empty holds until then.
    int32_t X0 = std::numeric_limits<int32_t>::max(), Y0 = X0;
    int32_t X1 = std::numeric_limits<int32_t>::min(), Y1 = X1;
    void Add(TPlanPoint p)
    {
        X0 = std::min(X0, p.X), Y0 = std::min(Y0, p.Y);
        X1 = std::max(X1, p.X), Y1 = std::max(Y1, p.Y);
    }
    bool Empty() const { return X1 < X0; }
};

// The kinds whose bodies are solid: walls, doors and windows. An other object stands in the
// room; the analysis, and the raster, see its outline.
template <class F>
void ForEachSolid(const TPlanLists& plan, F&& f)
{
    plan.WallList.ForEach(f);
    plan.DoorList.ForEach(f);
    plan.WindowList.ForEach(f);
}

template <class E>
QPolygon Outline(const E& e)
{
    QPolygon q;
    for (const TCornerEdge& c : e.Corners)
        q << QPoint(c.X, c.Y);
    return q;
}

} // namespace

TPlanRaster::TPlanRaster(const TPlanLists& plan, const TAnalys& network, int64_t maxCells)
{
    TBounds b;
    for (const TElRecord& e : network.Elements)
        b.Add(e.P1()), b.Add(e.P2());
    ForEachSolid(plan, [&](const auto& e) {
        for (const TCornerEdge& c : e.Corners)
            b.Add({c.X, c.Y});
    });
    for (const TElRecord& t : network.Targets)
        b.Add(t.P1());
    // Targets are also taken from the plan's own lists, so the grid covers them even if the
    // network was built without them.
    const auto addTargets = [&](const auto& e) { b.Add(Mid(e.Corners, 1, 3)); };
    plan.ProtectedObjectList.ForEach(addTargets);
    plan.ControlUnitList.ForEach(addTargets);
    if (b.Empty())
        b.Add({0, 0});

    // Widened to double before subtracting, since the span of two int32 coordinates can overflow;
    // the 1 counts both end units.
    const double w = double(b.X1) - b.X0 + 1, h = double(b.Y1) - b.Y0 + 1;
    // Rounded up to keep the plan within maxCells: 3000 by 2000 units with a limit of 1,500,000
    // gives sqrt(4), so cells of 2 units. The margin comes on top of that limit.
    Cell = std::max(1, static_cast<int32_t>(std::ceil(std::sqrt(w * h / double(maxCells)))));
    // Two free cells of margin, so that the outside is one region round the plan.
    X0 = b.X0 - 2 * Cell;
    Y0 = b.Y0 - 2 * Cell;
    const int cols = static_cast<int>(std::ceil(w / Cell)) + 4, rows = static_cast<int>(std::ceil(h / Cell)) + 4;

    Blocked = QImage(cols, rows, QImage::Format_Grayscale8);
    Blocked.fill(0);
    QPainter painter(&Blocked);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(PlanToCells());
    // A body blocks the cells whose centres it covers.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    ForEachSolid(plan, [&](const auto& e) { painter.drawPolygon(Outline(e)); });
    // A pen of width 0 is cosmetic: it stays one pixel wide whatever the transform, so an outline
    // blocks cells even when a cell spans many units.
    painter.setPen(QPen(Qt::white, 0));
    // Lines one cell wide that touch corner to corner still part regions joined side to side.
    for (const TElRecord& e : network.Elements)
        painter.drawLine(QPoint(e.X1, e.Y1), QPoint(e.X2, e.Y2));
    painter.end();
    Label();
}

QTransform TPlanRaster::PlanToCells() const
{
    // With Cell 2 and X0 96, x = 101.5 maps to 2.75, which lies in column 2.
    const double k = 1.0 / Cell;
    return QTransform(k, 0, 0, k, -X0 * k, -Y0 * k);
}

void TPlanRaster::Label()
{
    const int w = Blocked.width(), h = Blocked.height();
    Labels.assign(std::size_t(w) * h, 0);
    // Entry 0 stands for blocked cells, so regions count from 1 and a label directly indexes both
    // Open and Cells.
    Open = {false};
    Cells = {0};
    std::vector<int32_t> queue;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t start = std::size_t(y) * w + x;
            if (Labels[start] != 0 || Blocked.constScanLine(y)[x] != 0)
                continue;
            const int32_t region = static_cast<int32_t>(Open.size());
            bool open = false;
            int64_t count = 0;
            // Cells are labelled when queued, not when taken out, so none is queued or counted
            // twice.
            Labels[start] = region;
            queue.assign(1, static_cast<int32_t>(start));
            while (!queue.empty()) {
                const int32_t i = queue.back();
                queue.pop_back();
                ++count;
                const int cx = i % w, cy = i / w;
                // One cell on the picture's edge makes the whole region open, that is, joined to
                // the outside.
                open = open || cx == 0 || cy == 0 || cx == w - 1 || cy == h - 1;
                // Only the four side neighbours are visited; diagonal steps would leak through
                // slanted one-cell lines.
                const auto visit = [&](int nx, int ny) {
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        return;
                    const std::size_t n = std::size_t(ny) * w + nx;
                    if (Labels[n] == 0 && Blocked.constScanLine(ny)[nx] == 0) {
                        Labels[n] = region;
                        queue.push_back(static_cast<int32_t>(n));
                    }
                };
                visit(cx + 1, cy), visit(cx - 1, cy), visit(cx, cy + 1), visit(cx, cy - 1);
            }
            Open.push_back(open);
            Cells.push_back(count);
        }
    }
}

int32_t TPlanRaster::RegionAt(TPlanPoint p) const
{
    const QPointF c = PlanToCells().map(QPointF(p.X + 0.5, p.Y + 0.5));
    const int cx = static_cast<int>(std::floor(c.x())), cy = static_cast<int>(std::floor(c.y()));
    const int w = Blocked.width(), h = Blocked.height();
    // A point on a barrier has label 0, so the search widens to squares up to three cells away.
    // Within a square the first labelled cell in row order wins, not the nearest one. If none is
    // found the result is 0, which FindUnenclosedTargets reports as unenclosed.
    for (int r = 0; r <= 3; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x >= 0 && y >= 0 && x < w && y < h)
                    if (const int32_t region = Labels[std::size_t(y) * w + x])
                        return region;
            }
    return 0;
}
