/*
 * Shows the plan and passes input on to the editor. The paint box has the plan redrawn when it is
 * painted, except while the wave display runs, and draws the picture that PresentImage last
 * stored. The form turns mouse, wheel and key events into commands inside RunUserAction and then
 * reports the outcome through handled_. DrawSurface is shared and has one current view: the
 * constructor prepares the surface, Register() then makes this paint box the view, and closing or
 * destroying the form detaches it.
 */
#include "ShowForm.h"

#include "editor/EditorActions.h"
#include "platform/UiServices.h"
#include "shell/MainForm.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <optional>

TPaintBox::TPaintBox(TShowForm1& form) : form_(form)
{
    setObjectName("PaintBox1");
    setMouseTracking(true); // moves without a button reach the editor for the status text
    setFocusPolicy(Qt::ClickFocus);
    // Qt does not clear the background before a paint, so paintEvent must cover the whole event
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetPaintSize(int width, int height) { resize(width, height); }

void TPaintBox::PresentImage(const QImage& front, QPoint origin, const QRect& rect)
{
    shown_ = front;
    shownOrigin_ = origin;
    // During a paint the picture is only kept: paintEvent draws it at its end, and a repaint from
    // here would re-enter it.
    if (painting_)
        return;
    // Shown at once: a long command (the analysis) presents pictures while it blocks the loop.
    presenting_ = true;
    // presenting_ makes the nested paintEvent skip the redraw, which would otherwise produce the
    // picture again.
    repaint(rect);
    presenting_ = false;
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    if (!presenting_) {
        painting_ = true;
        try {
            // During the wave display the timer presents the picture itself; a paint only shows it.
            const bool waves = WaveDisplayRunning(MainForm1);
            if (DrawSurface.View == this)
                followScrollBox(!waves);
            if (!waves)
                RedrawAll();
            // Reset after a redraw that went through, so that a later failure is reported again.
            failing_ = false;
        } catch (const rt::RunError& e) {
            // A plan that cannot be drawn fails at every paint; say so once, not after every box.
            if (!failing_)
                form_.ReportLater(e.what());
            failing_ = true;
        }
        painting_ = false;
    }
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    p.setClipRect(event->rect());
    p.drawImage(shownOrigin_, shown_);
}

// The surface keeps pixels only for the part of the paint box that the scroll box shows.
void TPaintBox::followScrollBox(bool grow)
{
    const QScrollArea& box = *form_.ScrollBox1;
    const QPoint scrolled(box.horizontalScrollBar()->value(), box.verticalScrollBar()->value());
    // With the bars at (300, 200) and a box of 817 by 617, the surface is asked to reach (1117,
    // 817). The box size counts the scroll bars too, so this can go a little past the viewport.
    if (grow)
        DrawSurface.Extend(scrolled.x() + box.width(), scrolled.y() + box.height());
    if (!box.viewport()->size().isEmpty())
        DrawSurface.ShowWindow(QRect(scrolled, box.viewport()->size()));
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    form_.HandleMouse(QEvent::MouseButtonPress, event->button(), event->position().toPoint());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    form_.HandleMouse(QEvent::MouseButtonDblClick, event->button(), event->position().toPoint());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    form_.HandleMouse(QEvent::MouseMove, Qt::NoButton, event->position().toPoint());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    form_.HandleMouse(QEvent::MouseButtonRelease, event->button(), event->position().toPoint());
}

TShowForm1::TShowForm1(std::function<void(bool)> handled, QWidget* parent)
    : QWidget(parent), handled_(std::move(handled))
{
    setObjectName("ShowForm1");
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new TPaintBox(*this);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->viewport()->setMouseTracking(true);
    ScrollBox1->viewport()->installEventFilter(this);
    PaintBox1->installEventFilter(this); // the arrow keys move the selection, not the view
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);
    RunUserAction([] { DrawSurface.InitSurface(); });
}

TShowForm1::~TShowForm1()
{
    // The child widgets are still alive here. The comparison leaves another form's registration in
    // place.
    if (DrawSurface.View == PaintBox1)
        DrawSurface.View = nullptr;
}

void TShowForm1::ShowAbove(QWidget* bar)
{
    // The cast holds because the constructor installs a QVBoxLayout. A second bar goes above the
    // first.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
}

void TShowForm1::Register()
{
    DrawSurface.View = PaintBox1;
    PaintBox1->SetPaintSize(DrawSurface.PixelWidth, DrawSurface.PixelHeight);
}

bool TShowForm1::Registered() const { return DrawSurface.View == PaintBox1; }

namespace {

std::optional<TMouseButton> editorButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return TMouseButton::Left;
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace

void TShowForm1::HandleMouse(QEvent::Type type, Qt::MouseButton button, QPoint pixel)
{
    const auto pressed = editorButton(button);
    // A move carries no button, so pressed is empty for it; past this test the three button
    // branches can read *pressed.
    if (type != QEvent::MouseMove && !pressed)
        return; // buttons the editor does not know
    const bool ok = RunUserAction([&] {
        const int32_t x = DrawSurface.ToPlan(pixel.x());
        const int32_t y = DrawSurface.ToPlan(pixel.y());
        // Qt replaces the second press of a double click with the double click event, so the
        // editor gets press, release, double click, release.
        if (type == QEvent::MouseButtonPress)
            MouseDown(*pressed, x, y);
        else if (type == QEvent::MouseButtonDblClick)
            MouseDoubleClick(*pressed, x, y);
        else if (type == QEvent::MouseButtonRelease)
            MouseUp(*pressed, x, y);
        else
            MouseMove(x, y);
    });
    if (handled_)
        handled_(ok);
}

void TShowForm1::DropAt(QPoint global)
{
    const QPoint pixel = PaintBox1->mapFromGlobal(global);
    const QWidget* viewport = ScrollBox1->viewport();
    // The paint box may reach beyond what is visible. At scroll 300 in an 800 wide viewport, paint
    // box pixel 1500 lies at 1200 in the viewport, and the drop is ignored.
    if (!PaintBox1->rect().contains(pixel) || !viewport->rect().contains(viewport->mapFromGlobal(global)))
        return;
    HandleMouse(QEvent::MouseButtonPress, Qt::LeftButton, pixel);
    HandleMouse(QEvent::MouseButtonRelease, Qt::LeftButton, pixel);
}

bool TShowForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Unhandled arrow keys would pass from the paint box up to the scroll area and scroll it.
    // Other keys go on by the normal route.
    if (watched == PaintBox1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up ||
            key->key() == Qt::Key_Down) {
            keyPressEvent(key);
            return true;
        }
    }
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Leave)
        MouseLeave();
    // The scroll box's own area, where the paint box does not reach.
    if (watched == ScrollBox1->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QEvent::Type type = event->type();
            HandleMouse(type, type == QEvent::MouseMove ? Qt::NoButton : mouse->button(), mouse->position().toPoint());
            return true;
        }
        case QEvent::Wheel: {
            // Ctrl + wheel zooms around the mouse; the plain wheel scrolls.
            auto* wheel = static_cast<QWheelEvent*>(event);
            // The paint box does not handle the wheel, so turns over it arrive here as well, with
            // the position already in viewport pixels.
            if (!(wheel->modifiers() & Qt::ControlModifier))
                break;
            const int steps = WheelSteps(wheelPending_, wheel->angleDelta().y());
            const QPoint at = wheel->position().toPoint();
            zoom([&](const TCanvasView& view) { return ZoomCommand(steps, at, view); }, ScrollBox1->viewport()->size());
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TShowForm1::keyPressEvent(QKeyEvent* event)
{
    const bool ok = RunUserAction(
        [event] { KeyDown(VirtualKeyOf(event->key()), ShiftStateOf(event->modifiers(), event->key())); });
    if (handled_)
        handled_(ok);
}

void TShowForm1::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return; // a held key repeats its press only
    const bool ok = RunUserAction([] { KeyUp(); });
    if (handled_)
        handled_(ok);
}

void TShowForm1::closeEvent(QCloseEvent* event)
{
    RunUserAction([] { ClearAll(); });
    DrawSurface.View = nullptr;
    DrawSurface.FreeSurface();
    event->accept();
}

void TShowForm1::ReportLater(const std::string& text)
{
    if (errorPending_)
        return; // one message for a run of failing paints
    errorPending_ = true;
    // Runs from the event loop, after the paint has ended. text is copied because the exception is
    // gone by then, and the timer is dropped if the form is destroyed first. errorPending_ falls
    // only when ShowError returns, so paints that fail meanwhile add no message.
    QTimer::singleShot(0, this, [this, text] {
        Ui().ShowError(text);
        errorPending_ = false;
    });
}

void TShowForm1::zoom(const std::function<QPoint(const TCanvasView&)>& command, QSize window)
{
    QScrollBar& h = *ScrollBox1->horizontalScrollBar();
    QScrollBar& v = *ScrollBox1->verticalScrollBar();
    QPoint scroll(h.value(), v.value());
    // If the command fails before it assigns, scroll keeps the old position and the bars are set
    // to where they were.
    const bool ok = RunUserAction([&] { scroll = command(TCanvasView{scroll, window}); });
    // setValue clips to the current range, so the bars are set after the command, which may change
    // the size of the paint box.
    h.setValue(scroll.x());
    v.setValue(scroll.y());
    // Scrolling keeps what the window showed at the old scale; all of it is stale.
    PaintBox1->update();
    if (handled_)
        handled_(ok);
}

void TShowForm1::FitToWindow()
{
    // The surface always reaches a little past the window, so the scroll bars stay.
    const QSize bars(ScrollBox1->verticalScrollBar()->sizeHint().width(),
                     ScrollBox1->horizontalScrollBar()->sizeHint().height());
    // maximumViewportSize is the area without scroll bars: 1000 by 700 with bars 17 thick leaves
    // 983 by 683.
    zoom(FitToWindowCommand, ScrollBox1->maximumViewportSize() - bars);
}

void TShowForm1::ActualSize()
{
    // Around the mouse when it is over the plan, as the wheel zooms; else around the centre.
    const QWidget& viewport = *ScrollBox1->viewport();
    const QPoint mouse = viewport.mapFromGlobal(QCursor::pos());
    const QPoint anchor = viewport.rect().contains(mouse) ? mouse : viewport.rect().center();
    zoom([anchor](const TCanvasView& view) { return ActualSizeCommand(anchor, view); }, viewport.size());
}

int VirtualKeyOf(int qtKey)
{
    // Qt::Key_A is 65 and Qt::Key_0 is 48, as in the Windows key codes.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the same codes
    switch (qtKey) {
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
    }
}

unsigned ShiftStateOf(Qt::KeyboardModifiers modifiers, int qtKey)
{
    // Platforms differ in whether modifiers already counts the key being pressed, so qtKey is
    // tested too. Pressing Ctrl while Shift is held gives ssShift | ssCtrl.
    unsigned set = 0;
    if (modifiers & Qt::ShiftModifier || qtKey == Qt::Key_Shift)
        set |= ssShift;
    if (modifiers & Qt::ControlModifier || qtKey == Qt::Key_Control)
        set |= ssCtrl;
    if (modifiers & Qt::AltModifier || qtKey == Qt::Key_Alt)
        set |= ssAlt;
    return set;
}
