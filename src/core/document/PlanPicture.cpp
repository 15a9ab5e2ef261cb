#include "document/PlanPicture.h"

#include "surface/DrawSurface.h"

#include <QPainter>

void RedrawPlan(const TPlanLists& plan, const std::function<void()>& under, const TElementFilter& draws)
{
    // Growth clears both bitmaps, so a pass during which the surface grew is drawn again.
    DrawSurface.RedrawWithRestart([&] {
        DrawSurface.RestoreFromBack();
        if (under)
            under();
        DrawPlanElements(plan, draws);
    });
    DrawSurface.Present();
}

void DrawPlanElements(const TPlanLists& plan, const TElementFilter& draws)
{
    ForEachListOrderA(plan, [&](const auto& list) {
        if (!draws)
            return list.DrawAll();
        list.ForEach([&](const auto& e) {
            if (draws(&e))
                e.Draw();
        });
    });
}

QImage WholePlanPicture(const TPlanLists& plan, int bandHeight)
{
    // A first pass through a one-pixel window settles the extent without keeping its pixels.
    DrawSurface.ShowWindow(QRect(0, 0, 1, 1));
    DrawSurface.ClearBack();
    DrawSurface.DrawBackground(GridColour);
    RedrawPlan(plan);
    QImage picture(DrawSurface.PixelWidth, DrawSurface.PixelHeight, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < picture.height(); y += bandHeight) {
        DrawSurface.ShowWindow(QRect(0, y, picture.width(), bandHeight));
        RedrawPlan(plan);
        p.drawImage(QPoint(0, y), DrawSurface.FrontBitmap);
    }
    return picture;
}
