#pragma once
// The canvas window: a scroll box over a paint box that shows the drawing surface. It owns the
// surface's life, converts mouse positions to plan units and hands every mouse and key event
// to the editor.
#include "shell/Zoom.h"
#include "surface/DrawSurface.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

class QScrollArea;
class TShowForm1;

// The window's design size, and the section of the settings file that keeps its placement.
inline constexpr int ShowFormWidth = 280;
inline constexpr int ShowFormHeight = 214;
inline constexpr const char* ShowFormPlacementSection = "ShowFormPosition";

// The paint box: as large as the surface's extent, it shows the window the surface last
// presented and tells the surface which part of it the scroll box shows.
class TPaintBox : public QWidget, public SurfaceView {
public:
    explicit TPaintBox(TShowForm1& form);

    void SetPaintSize(int width, int height) override;
    void PresentImage(const QImage& front, QPoint origin, const QRect& rect) override;
    const QImage& Shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followScrollBox(bool grow);

    TShowForm1& form_;
    QImage shown_;
    QPoint shownOrigin_; // the paint box pixel of shown_'s top left
    bool painting_ = false;   // inside our own paint: a present needs no second paint
    bool presenting_ = false; // painting what was just presented: no redraw from the lists
    bool failing_ = false;    // the last redraw failed: its error was reported already
};

class TShowForm1 : public QWidget {
    Q_OBJECT
public:
    // The window's creation sets up the drawing surface. handled runs after every event the
    // editor was given, with false when it ended with an error.
    explicit TShowForm1(std::function<void(bool ok)> handled, QWidget* parent = nullptr);
    ~TShowForm1() override;

    // The window exists: the surface may now size and paint the paint box.
    void Register();
    // A bar over the scroll box (the floor tabs), taken into the window's layout.
    void ShowAbove(QWidget* bar);
    bool Registered() const;

    QScrollArea* ScrollBox1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;

    // A mouse event at a pixel of the paint box (or of the scroll box, relative to it).
    void HandleMouse(QEvent::Type type, Qt::MouseButton button, QPoint pixel);
    // A tool dropped from the palette at a global point: a left click there when it lies on
    // the plan's visible part.
    void DropAt(QPoint global);
    // An error found while painting is shown once the paint is over.
    void ReportLater(const std::string& text);
    // "По размеру окна" and Ctrl+0: the zoom commands on the visible window.
    void FitToWindow();
    void ActualSize();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Closing empties the plan and frees the surface; only the main window closes it.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a zoom command on the visible window and scrolls to where it says.
    void zoom(const std::function<QPoint(const TCanvasView&)>& command, QSize window);

    std::function<void(bool)> handled_;
    bool errorPending_ = false;
    int wheelPending_ = 0; // wheel delta short of a whole step
};

// The platform's virtual key code of a Qt key (Delete is 46); 0 for keys the editor ignores.
int VirtualKeyOf(int qtKey);
// The modifier set (ssShift, ssCtrl, ssAlt) of a key press; a modifier key counts itself.
unsigned ShiftStateOf(Qt::KeyboardModifiers modifiers, int qtKey);
