/*
 * Installs itself as the view of the shared DrawSurface and as the UI services while it lives, so
 * redraws are counted and waits are recorded without any delay. Tests create it before the code
 * that draws.
 */
#pragma once
// Watches what the analysis pictures do: presents of the surface and waits asked of the UI.
#include "platform/UiServices.h"
#include "surface/DrawSurface.h"

#include <vector>

class ScriptedSurface : public SurfaceView, public UiServices {
public:
    int Presents = 0;
    std::vector<int> Sleeps;

    ScriptedSurface()
    {
        DrawSurface.InitSurface();
        DrawSurface.View = this;
        // The earlier services are kept so that the destructor can put them back.
        previousUi_ = SetUiServices(this);
    }
    ~ScriptedSurface() override
    {
        DrawSurface.View = nullptr;
        SetUiServices(previousUi_);
    }

    void SetPaintSize(int, int) override {}
    void PresentImage(const QImage&, QPoint, const QRect&) override { ++Presents; }
    void Sleep(int ms) override { Sleeps.push_back(ms); }

    static QRgb Pixel(int x, int y) { return DrawSurface.FrontBitmap.pixel(x, y); }
    static QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

private:
    UiServices* previousUi_ = nullptr;
};
