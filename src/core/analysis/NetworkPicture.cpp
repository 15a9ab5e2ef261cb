/*
 * Draws the analysis network on the shared drawing surface, either shaded by strength or coloured
 * by contour, with the targets painted last so that their dots lie on top. The standalone pictures
 * go through one helper that clears, draws and presents. Their draw flag is tested first, so a
 * call without pictures neither draws nor waits.
 */
#include "analysis/NetworkPicture.h"

#include "platform/Checked.h"
#include "platform/UiServices.h"
#include "surface/DrawSurface.h"

namespace {

constexpr TColor EndDotColour = RGB(100, 100, 100);
constexpr TColor TargetColour = RGB(255, 0, 0);

void DrawElement(const TElRecord& e, TColor colour)
{
    DrawSurface.DrawLine(e.X1, e.Y1, e.X2, e.Y2, psSolid, colour);
    DrawSurface.DrawSmallDot(e.X1, e.Y1, EndDotColour);
    DrawSurface.DrawSmallDot(e.X2, e.Y2, EndDotColour);
}

void DrawTargets(const TAnalys& s)
{
    for (const TElRecord& t : s.Targets)
        DrawSurface.DrawSmallDot(t.X1, t.Y1, TargetColour);
}

// Growth of the surface in the middle of a picture wipes what was drawn; the pass starts over.
template <class Draw>
void ShowAlone(Draw draw)
{
    // The clearing belongs inside the callback, so that a restarted pass also begins on an empty
    // surface. The callback may run several times and should do nothing but draw.
    DrawSurface.RedrawWithRestart([&] {
        DrawSurface.ClearFront();
        draw();
    });
    DrawSurface.Present();
}

} // namespace

TColor StrengthGrey(uint8_t strength)
{
    // 2.55 × strength rounded half to even, in exact integers: 255·s/100 with the remainder.
    const int32_t scaled = rt::mul(255, strength);
    int32_t rounded = scaled / 100;
    const int32_t rest = scaled % 100;
    // Strength 50 gives 12750: 127 with rest 50, odd, so 128 and grey 127. Strength 30 gives 76
    // with rest 50, even, so it stays 76 and the grey is 179.
    if (rest > 50 || (rest == 50 && rounded % 2 != 0))
        ++rounded;
    const uint8_t g = rt::toU8(rt::sub(255, rounded));
    return RGB(g, g, g);
}

void DrawNetwork(const TAnalys& s)
{
    for (const TElRecord& e : s.Elements)
        DrawElement(e, StrengthGrey(e.Strength));
    DrawTargets(s);
}

void RedrawNetwork(const TAnalys& s, bool draw)
{
    if (draw)
        ShowAlone([&] { DrawNetwork(s); });
}

void DrawContours(const TAnalys& s, bool draw)
{
    if (!draw)
        return;
    Ui().Sleep(ContourPauseMs);
    ShowAlone([&] {
        for (const TElRecord& e : s.Elements) {
            // The division comes first and truncates: with 3 contours the step is 85, so contour 1
            // gets green 170, blue 85 and contour 3 pure blue.
            const int32_t c = rt::mul(rt::div(255, s.ContourCount), e.Contour);
            DrawElement(e, RGB(0, rt::toU8(rt::sub(255, c)), rt::toU8(c)));
        }
        DrawTargets(s);
    });
    Ui().Sleep(ContourPauseMs);
}
