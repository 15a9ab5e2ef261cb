// An edit paints again only the part it changed, and the window then shows exactly what a full
// redraw of the same state shows, at every scale. The room overlaps on purpose: view arcs over
// walls, an object across a wall, warning marks next to their neighbours, so that a bound one
// pixel short leaves a stale pixel behind.
#include "core/editor/EditorTestSupport.h"
#include "document/Marking.h"
#include "document/PlanFrame.h"
#include "project/ExamplePlans.h"
#include "project/PlanBuilder.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

constexpr auto Left = TMouseButton::Left;
constexpr auto Right = TMouseButton::Right;

// The room sample with a perimeter detector and a second motion detector looking at the right
// wall, an object across that wall, and warning marks on a wall, the door and a detector.
void PutCrowdedRoom()
{
    TPlan p = RoomPlan();
    p.Strip(kindPerimeterDetector, {60, 60}, {200, 60});
    p.Box(kindOtherObject, {425, 100});
    p.Strip(kindMotionDetector, {390, 250}, {430, 250});
    PutPlan(Plan(), p);
    ForEachListOrderA(Plan(), [](auto& list) { list.UnselectAll(); });
    MarkElementOfKind(Plan(), kindWall, 3, false); // the top right wall
    MarkElementOfKind(Plan(), kindDoor, 1, false);
    MarkElementOfKind(Plan(), kindMotionDetector, 2, false);
}

// One step of an edit: the events of one user action, each redrawing the canvas.
using Step = std::function<void()>;

struct EditCase {
    const char* Name;
    std::vector<Step> Steps;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.Name;
}

Step Down(int32_t x, int32_t y, TMouseButton b = Left)
{
    return [=] { MouseDown(b, x, y); };
}
Step Move(int32_t x, int32_t y)
{
    return [=] { MouseMove(x, y); };
}
Step Up(int32_t x, int32_t y, TMouseButton b = Left)
{
    return [=] { MouseUp(b, x, y); };
}
// A press with a placing tool: the palette's button, then the press on the plan.
Step PlaceWith(TSpeedButton TSelectForm::*tool, int32_t x, int32_t y)
{
    return [=] {
        (SelectForm.*tool).Click();
        MouseDown(Left, x, y);
    };
}
Step Choose(TSpeedButton TSelectForm::*tool)
{
    return [=] { (SelectForm.*tool).Click(); };
}
Step Delete()
{
    return [] { KeyDown(VK_DELETE, 0); };
}

// Points of the crowded room: inside the top left wall, its right grip, inside the right wall,
// the protected object, the first motion detector, and an empty place inside the room.
constexpr TPlanPoint TopWall{120, 45}, TopWallGrip{200, 45}, RightWall{435, 190}, Valuable{310, 190}, Detector{80, 190},
    Empty{250, 110};

const EditCase Edits[] = {
    {"MoveAWall", {Down(TopWall.X, TopWall.Y), Move(150, 75), Move(173, 92), Up(173, 92)}},
    {"MoveADetectorWithItsArc", {Down(Detector.X, Detector.Y), Move(130, 230), Move(395, 200), Up(395, 200)}},
    {"PlaceAWallOverAnObject", {PlaceWith(&TSelectForm::WallButton1, 280, 185), Up(280, 185)}},
    {"PlaceADetectorByAWall", {PlaceWith(&TSelectForm::MoveDetButton, 400, 150), Up(400, 150)}},
    {"DragAGrip",
     {Down(TopWall.X, TopWall.Y), Up(TopWall.X, TopWall.Y), Down(TopWallGrip.X, TopWallGrip.Y), Move(240, 95),
      Move(250, 140), Up(250, 140)}},
    {"RotateADetector",
     {Down(Detector.X, Detector.Y), Up(Detector.X, Detector.Y), Down(Detector.X, Detector.Y, Right),
      Up(Detector.X, Detector.Y, Right)}},
    {"RotateAnUnselectedMarkedDetector", {Down(410, 260, Right), Up(410, 260, Right)}},
    {"DeleteAWallUnderAnObject", {Down(RightWall.X, RightWall.Y), Up(RightWall.X, RightWall.Y), Delete()}},
    {"SelectByClick",
     {Down(Valuable.X, Valuable.Y), Up(Valuable.X, Valuable.Y), Down(TopWall.X, TopWall.Y), Up(TopWall.X, TopWall.Y)}},
    {"SelectByRubberBand", {Down(Empty.X, Empty.Y), Move(350, 220), Move(470, 300), Move(300, 150), Up(300, 150)}},
    {"Unselect",
     {Down(Valuable.X, Valuable.Y), Up(Valuable.X, Valuable.Y), Down(Empty.X, Empty.Y), Up(Empty.X, Empty.Y)}},
    // The cross where the point lands and the lines drawn so far come and go with the mouse.
    {"DrawAWallAcrossTheRoom",
     {Choose(&TSelectForm::WallButton1), Move(150, 120), Down(150, 120), Move(260, 160), Move(380, 230),
      Up(380, 230)}},
    {"OutlineARoomInside",
     {Choose(&TSelectForm::RoomOutlineButton), Move(150, 100), Down(150, 100), Up(150, 100), Move(300, 130),
      Down(300, 100), Up(300, 100), Move(300, 250), Down(300, 250), Up(300, 250), [] { KeyDown(VK_RETURN, 0); }}},
    {"MeasureWithTheRuler", {Choose(&TSelectForm::RulerButton), Down(60, 60), Move(200, 150), Move(350, 260),
                             Up(350, 260)}},
};

// The first pixel where two pictures of the window differ, as text; empty if none.
std::string FirstDifference(const QImage& shown, const QImage& full)
{
    if (shown.size() != full.size())
        return "sizes differ";
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (shown.pixel(x, y) != full.pixel(x, y))
                return "(" + std::to_string(x + DrawSurface.Window.x()) + ", " +
                       std::to_string(y + DrawSurface.Window.y()) + ")";
    return {};
}

class EditRedraw : public EditorTest, public testing::WithParamInterface<std::tuple<EditCase, int>> {};

TEST_P(EditRedraw, PaintsOnlyWhatChangedAndEqualsAFullRedraw)
{
    const auto& [edit, scale] = GetParam();
    PutCrowdedRoom();
    DrawSurface.SetScale(static_cast<uint8_t>(scale));
    // A window that cuts the right wall, the object across it and the second detector's arc.
    DrawSurface.ShowWindow(QRect(3, 2, 420 / scale, 320 / scale));
    RedrawAll();

    bool limited = false;
    for (std::size_t i = 0; i < edit.Steps.size(); ++i) {
        edit.Steps[i]();
        const QRect painted = Editor.Frame.Painted();
        const QRect extent(0, 0, DrawSurface.PixelWidth, DrawSurface.PixelHeight);
        limited = limited || (!painted.isEmpty() && painted != extent);
        const QImage shown = DrawSurface.FrontBitmap.copy();
        Editor.Frame.Forget();
        RedrawAll();
        EXPECT_EQ(FirstDifference(shown, DrawSurface.FrontBitmap), "") << "after step " << i + 1;
    }
    EXPECT_TRUE(limited) << "some step painted only a part";
}

INSTANTIATE_TEST_SUITE_P(EditsAndScales, EditRedraw,
                         testing::Combine(testing::ValuesIn(Edits), testing::Values(1, 2, 4)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_scale" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The comparison of two pictures, element by element, in drawing order.
struct ChangeCase {
    const char* Name;
    std::vector<TPlanFrame::TTouch> Before, After;
    QRect Changed;
    bool Whole;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.Name;
}

int a, b, c; // the keys: three distinct addresses
const QRect RA(10, 10, 20, 20), RB(100, 10, 20, 20), RC(10, 100, 20, 20), RB2(104, 12, 20, 20);

const ChangeCase Changes[] = {
    {"NothingChanged", {{&a, RA, 1}, {&b, RB, 2}}, {{&a, RA, 1}, {&b, RB, 2}}, QRect(), false},
    {"SamePixelsOtherDrawing", {{&a, RA, 1}, {&b, RB, 2}}, {{&a, RA, 1}, {&b, RB, 3}}, RB, false},
    {"Moved", {{&a, RA, 1}, {&b, RB, 2}}, {{&a, RA, 1}, {&b, RB2, 2}}, RB | RB2, false},
    {"Removed", {{&a, RA, 1}, {&b, RB, 2}, {&c, RC, 3}}, {{&a, RA, 1}, {&c, RC, 3}}, RB, false},
    {"AddedBetween", {{&a, RA, 1}, {&c, RC, 3}}, {{&a, RA, 1}, {&b, RB, 2}, {&c, RC, 3}}, RB, false},
    {"RemovedAndAdded", {{&a, RA, 1}, {&b, RB, 2}}, {{&a, RA, 1}, {&c, RC, 3}}, RB | RC, false},
    // b now lies under a where they overlap, though neither drawing changed.
    {"KeptOnesSwapped", {{&a, RA, 1}, {&b, RB, 2}}, {{&b, RB, 2}, {&a, RA, 1}}, QRect(), true},
};

class PictureChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(PictureChange, IsTheUnionOfWhatDiffers)
{
    const ChangeCase& c = GetParam();
    bool whole = false;
    const QRect changed = ChangedPixels(c.Before, c.After, whole);
    EXPECT_EQ(whole, c.Whole);
    if (!c.Whole) {
        EXPECT_EQ(changed, c.Changed);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureChange, testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
