#pragma once
// What the shell's start-up and shutdown ask of the main window: its child windows, the splash
// and its timers. The main window implements it; tests record the calls.

class TShellWindows {
public:
    virtual ~TShellWindows() = default;

    // The timer state changed: apply it now, before any modal window runs a nested loop.
    virtual void TimersChanged() = 0;
    // Creates and registers the palette window (an MDI child).
    virtual void CreatePaletteWindow() = 0;
    // Creates and registers the canvas window (an MDI child); its creation sets up the surface.
    virtual void CreateCanvasWindow() = 0;
    // Shows the splash window modally; it closes itself after 2 seconds.
    virtual void ShowSplash() = 0;
    // Closes the canvas window: the element lists are emptied and the surface's bitmaps freed.
    virtual void CloseCanvasWindow() = 0;
    virtual void ClosePaletteWindow() = 0;
};
