// Placing elements with the palette's tools, and showing them again on the pages.
#include "core/editor/EditorTestSupport.h"

#include <functional>

namespace {

// Plays a user who picks a palette tool, fills in the controls and clicks on the plan, then checks
// the stored record and the palette. PlaceCases pairs the edits on a page with the record fields
// they should change, and PlaceTest takes every row both ways: from palette to record, then from
// the record back to a freshly created palette. The other tests cover grid snapping, tool
// switching, greyed fields and placements that end in an error. They share the global SelectForm,
// plan and session, which the fixture resets around each test.
constexpr auto Left = TMouseButton::Left;

// Everything the palette shows below its tools and notebooks.
std::string ControlsShown()
{
    // Cuts after the second line break: of three lines a, b and c, with breaks at 1 and 3, c from
    // position 4 is left. With fewer than two breaks npos + 1 wraps to 0 and the whole text comes
    // back.
    const std::string all = Snapshot(SelectForm);
    return all.substr(all.find('\n', all.find('\n') + 1) + 1);
}

std::array<int, 3> PagesShown()
{
    return {SelectForm.TabbedNotebook1.PageIndex, SelectForm.TabbedNotebook2.PageIndex,
            SelectForm.TabbedNotebook3.PageIndex};
}

std::size_t ElementCount()
{
    std::size_t n = 0;
    ForEachListOrderA(Plan(), [&](const auto& list) { n += list.Size(); });
    return n;
}

TElementData RecordOf(uint8_t kind, int32_t number)
{
    // Stays default-constructed when no element has that number, so a comparison in the test fails
    // normally instead of following a null pointer.
    TElementData r;
    ForListOfKind(Plan(), kind, [&](auto& list) {
        if (auto* e = list.Find(number))
            r = e->Data;
    });
    return r;
}

// Tool is a pointer to member, combined with the global SelectForm when the test runs. EditPage
// and Expect have to be changed together, since they state the same edits once as input and once
// as outcome.
struct PlaceCase {
    const char* Name;
    TSpeedButton TSelectForm::*Tool;
    uint8_t Kind;
    std::function<void(EditorUi&)> EditPage;   // the user's changes on the kind's page
    std::function<void(TElementData&)> Expect; // the same changes in the placed record
    std::array<int, 3> Pages;                  // notebook pages when the element is shown
};

const PlaceCase PlaceCases[] = {
    {"wall", &TSelectForm::WallButton1, kindWall,
     [](EditorUi&) {
         SelectForm.WallMaterial.Select(2);
         SelectForm.ThicknessWall.TypeText("350");
         SelectForm.WallDurability.TypeText("40");
         SelectForm.WallColor.Colour = RGB(0, 0, 128);
     },
     [](TElementData& r) { r.Material = 2, r.Thickness = 350, r.Strength = 40, r.Colour = RGB(0, 0, 128); },
     {0, 1, 0}},
    {"door", &TSelectForm::DoorButton1, kindDoor,
     [](EditorUi&) {
         SelectForm.DoorDurab.TypeText("60");
         // Ticked before the typing: with the lock off the attempts field is greyed, as
         // GreyedCodeLockFieldsAreStillReadForANewDoor asserts.
         SelectForm.CodeLock.Click();
         SelectForm.AttemptCode.TypeText("5");
         SelectForm.AllSymbolCode.TypeText("12");
         SelectForm.KeyLench.TypeText("8");
         SelectForm.LockDurab.TypeText("70");
     },
     [](TElementData& r) {
         r.Strength = 60, r.HasCodeLock = true, r.CodeAttempts = 5, r.CodeSymbols = 12, r.CodeLength = 8,
         r.LockStrength = 70;
     },
     {0, 2, 0}},
    {"window", &TSelectForm::WindowButton1, kindWindow,
     [](EditorUi&) {
         SelectForm.MaterialWindow.Select(3);
         SelectForm.DistanceWindow.TypeText("750");
         SelectForm.WindowSensor.Click();
         SelectForm.ModelID.TypeText("5");
     },
     [](TElementData& r) { r.FrameMaterial = 3, r.FrameDistance = 750, r.HasGlassSensor = true, r.GlassSensorModel = 5; },
     {0, 3, 0}},
    {"other", &TSelectForm::FoursButton1, kindOtherObject,
     [](EditorUi&) {
         SelectForm.TypeFourBox.Select(1);
         SelectForm.DurabFourBox.TypeText("55");
         SelectForm.ColorFourBox.Colour = RGB(128, 0, 128);
     },
     [](TElementData& r) { r.ObjectType = 1, r.Strength = 55, r.Colour = RGB(128, 0, 128); },
     {0, 4, 0}},
    {"valued", &TSelectForm::ExpensiveBoxButton1, kindProtectedObject,
     [](EditorUi&) {
         SelectForm.CostObject.TypeText("5000");
         SelectForm.BigCostCheck.Click(); // greys the cost out; its value is still stored
     },
     [](TElementData& r) { r.Cost = 5000, r.CostExcessive = true; },
     {0, 5, 0}},
    {"motion", &TSelectForm::MoveDetButton, kindMotionDetector,
     [](EditorUi& ui) {
         // The scripted answer has to be in place before the button is clicked; 3 is expected back
         // as the detector model.
         ui.Answer = 3;
         SelectForm.SelectMoveDetButton1.Click();
     },
     [](TElementData& r) { r.DetectorModel = 3; },
     {1, 0, 0}},
    {"perimeter", &TSelectForm::PerimButton, kindPerimeterDetector,
     [](EditorUi& ui) {
         ui.Answer = 2;
         SelectForm.SelectPerimDetButton1.Click();
     },
     [](TElementData& r) { r.DetectorModel = 2; },
     {1, 0, 1}},
    {"unit", &TSelectForm::CentralControlButton, kindControlUnit,
     [](EditorUi&) {
         SelectForm.CostCB.TypeText("700");
         SelectForm.APower.Click();
         SelectForm.Ver_BrEdit.TypeText("7");
     },
     [](TElementData& r) { r.Cost = 700, r.HasBattery = true, r.FailureProbability = 7; },
     {1, 0, 2}},
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.Name; }

class PlaceTest : public EditorTest, public ::testing::WithParamInterface<PlaceCase> {};

// The record takes the page's values, the kind and its colour; shown again on a fresh palette,
// the element sets every control back to what it was placed with.
TEST_P(PlaceTest, RecordFromThePageAndBackOnThePage)
{
    const PlaceCase& c = GetParam();
    (SelectForm.*c.Tool).Click();
    c.EditPage(ui);
    // Taken before the plan is clicked, because the placement brings back the edit tool and turns
    // TabbedNotebook2 to page 0.
    const std::string controls = ControlsShown();
    // Both coordinates are multiples of ten, so snapping leaves them alone and PlacedRecord can be
    // given the same point.
    Click(100, 100);

    ASSERT_EQ(ElementCount(), 1u);
    // Holds the palette's start values, so Expect sets just the fields the user changed.
    TElementData expected = PlacedRecord(c.Kind, 100, 100);
    c.Expect(expected);
    EXPECT_EQ(RecordOf(c.Kind, 1), expected);
    EXPECT_TRUE(SelectForm.MouseButton1.Down);
    EXPECT_TRUE(SelectForm.RoomEditMode.Down);
    EXPECT_FALSE((SelectForm.*c.Tool).Down);
    EXPECT_EQ(SelectForm.TabbedNotebook2.PageIndex, 0);

    // Puts the palette back to its start values, so what the controls show after the next click
    // must come from the element and not from the earlier typing.
    SelectForm.FormCreate();
    // Falls inside the new element; a wall, for example, covers (100, 100) to (140, 110). The edit
    // tool is down again, so this places nothing.
    Click(105, 105);
    EXPECT_TRUE(Session().Pages.PagesFilled);
    EXPECT_EQ(PagesShown(), c.Pages);
    EXPECT_EQ(ControlsShown(), controls);
    EXPECT_EQ(ElementCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlaceTest, ::testing::ValuesIn(PlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct WallToolCase {
    TMouseButton Button;
    bool Ctrl;
    std::array<TPlanPoint, 4> Corners;
};

void PrintTo(const WallToolCase& c, std::ostream* os)
{
    *os << "button " << static_cast<int>(c.Button) << (c.Ctrl ? " with Ctrl" : "");
}

class WallToolTest : public EditorTest, public ::testing::WithParamInterface<WallToolCase> {};

TEST_P(WallToolTest, AnyButtonPlacesOneWallAtTheGridPointBelowTheClick)
{
    const WallToolCase& c = GetParam();
    SelectForm.WallButton1.Click();
    if (c.Ctrl)
        KeyDown(17, ssCtrl);
    // Without Ctrl each coordinate goes down to a multiple of ten, not to the nearest one: 123
    // becomes 120 and 87 becomes 80, not 90. With Ctrl the wall starts at (123, 87) itself.
    Click(123, 87, c.Button);
    Click(300, 300, c.Button); // the edit tool again: no second wall
    KeyUp();

    ASSERT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), c.Corners);
    EXPECT_TRUE(SelectForm.MouseButton1.Down);
    EXPECT_FALSE(SelectForm.WallButton1.Down);
}

const auto Snapped = Quad(120, 80, 160, 80, 160, 90, 120, 90);
INSTANTIATE_TEST_SUITE_P(Buttons, WallToolTest,
                         ::testing::Values(WallToolCase{TMouseButton::Left, false, Snapped},
                                           WallToolCase{TMouseButton::Right, false, Snapped},
                                           WallToolCase{TMouseButton::Middle, false, Snapped},
                                           WallToolCase{TMouseButton::Left, true,
                                                        Quad(123, 87, 163, 87, 163, 97, 123, 97)}));

TEST_F(EditorTest, WallThenMotionDetectorLeavesOnlyTheDetectorTool)
{
    SelectForm.WallButton1.Click();
    SelectForm.MoveDetButton.Click();
    Click(100, 100);
    EXPECT_EQ(Plan().WallList.Size(), 0u);
    EXPECT_EQ(Plan().MotionDetectorList.Size(), 1u);
    EXPECT_TRUE(SelectForm.RoomEditMode.Down);
    EXPECT_TRUE(SelectForm.MouseButton1.Down);
}

TEST_F(EditorTest, GreyedCodeLockFieldsAreStillReadForANewDoor)
{
    SelectForm.DoorButton1.Click();
    SelectForm.CodeLock.Click();
    SelectForm.AttemptCode.TypeText("9");
    // Unticking greys the field but keeps its text, so the new door is stored with HasCodeLock
    // false and CodeAttempts 9.
    SelectForm.CodeLock.Click();
    ASSERT_FALSE(SelectForm.AttemptCode.IsEnabled());
    Click(100, 100);
    const TElementData door = RecordOf(kindDoor, 1);
    EXPECT_FALSE(door.HasCodeLock);
    EXPECT_EQ(door.CodeAttempts, 9);
}

// A typed text that is no item leaves the combo box without an item: placing that kind fails.
TEST_F(EditorTest, ComboWithoutItemEndsThePlacementWithTheRangeError)
{
    const struct {
        TSpeedButton TSelectForm::*Tool;
        TComboBox TSelectForm::*Combo;
    } cases[] = {{&TSelectForm::WallButton1, &TSelectForm::WallMaterial},
                 {&TSelectForm::WindowButton1, &TSelectForm::MaterialWindow},
                 {&TSelectForm::FoursButton1, &TSelectForm::TypeFourBox}};
    for (const auto& c : cases) {
        // Each round needs a fresh palette, since the one before left its tool pressed and its
        // combo box without an item.
        SelectForm.FormCreate();
        ui.Errors.clear();
        (SelectForm.*c.Tool).Click();
        (SelectForm.*c.Combo).TypeText("гранит");
        // A press is enough, as the placement already fails there; RunUserAction returns false
        // when the action ends in an error.
        EXPECT_FALSE(RunUserAction([] { MouseDown(Left, 100, 100); }));
        EXPECT_EQ(ui.Errors, std::vector<std::string>{"Range check error"});
        EXPECT_EQ(ElementCount(), 0u);
        EXPECT_TRUE((SelectForm.*c.Tool).Down) << "the error ends the press where it was";
        // Ends the press that the error interrupted, before the next round begins.
        MouseUp(Left, 100, 100);
    }
}

} // namespace

// Nothing the editor does takes a corner beyond the plan's extent, where a saved plan could not
// be opened again: a placement there is refused with a message, a drag or move stops short.
TEST_F(EditorTest, ThePlanStaysInsideItsExtent)
{
    const int32_t edge = EditorPlanLimit;
    // A wall is 40 long, so from edge - 10 it would reach edge + 30.
    EXPECT_FALSE(RunUserAction([&] { Place(&TSelectForm::WallButton1, edge - 10, 100); }));
    // The error leaves Place before Click can send its release, so the release is sent here.
    MouseUp(Left, edge - 10, 100);
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"Элемент не помещается в план: его координаты не могут превышать " +
                                                  std::to_string(edge)});
    // Goes back to the edit tool, since the refused placement did not; the drags below are meant
    // to grab the wall, not to place one.
    SelectForm.MouseButton1.Click();

    Build(kindWall, edge - 100, 100); // ends at (edge - 100, 105) and (edge - 60, 105)
    // Started after the wall is built, so the wall is no undo step and CanUndo at the end tells
    // whether a drag recorded one.
    Plan().StartHistory();
    // Grabs the grip at the right end; the next drag starts at the middle, (edge - 80, 105), and
    // takes the whole wall.
    Drag({edge - 60, 105}, {edge + 500, 105});
    EXPECT_EQ(Plan().WallList.Find(1)->End2(), (TPlanPoint{edge - 60, 105})) << "the end stays";
    Drag({edge - 80, 105}, {edge + 500, 105});
    EXPECT_EQ(Plan().WallList.Find(1)->Corner(2).X, edge - 60) << "the move stops";
    EXPECT_FALSE(Plan().CanUndo()) << Plan().UndoText();
}
