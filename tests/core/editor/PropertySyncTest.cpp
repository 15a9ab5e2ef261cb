// The pages show the one selected element and give their edits back to it, and only to it.
#include "core/editor/EditorTestSupport.h"

namespace {

constexpr auto Left = TMouseButton::Left;

class WallOnPageTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Build(kindWall, 100, 100); // inside: (120, 105)
        Click(120, 105);
    }
};

TEST_F(WallOnPageTest, EditedStrengthReachesTheWallAtTheNextPress)
{
    ASSERT_TRUE(Session().Pages.PagesFilled);
    ASSERT_EQ(SelectForm.TabbedNotebook2.PageIndex, 1);
    SelectForm.WallDurability.TypeText("40");
    EXPECT_EQ(Plan().WallList.Find(1)->Description, "Стена: сталь. Прочность: 90% ") << "not before the press";

    Click(300, 300);
    EXPECT_EQ(Plan().WallList.Find(1)->Data.Strength, 40);
    EXPECT_EQ(Plan().WallList.Find(1)->Description, "Стена: сталь. Прочность: 40% ");
    EXPECT_FALSE(Session().Pages.PagesFilled);
    EXPECT_EQ(SelectForm.TabbedNotebook2.PageIndex, 0);
}

TEST_F(WallOnPageTest, TwoSelectedElementsEditNothing)
{
    Build(kindWall, 100, 200);
    Click(120, 105);
    KeyDown(16, ssShift);
    Click(120, 205);
    KeyUp();
    ASSERT_EQ(Selection(), "wall1 wall2 ");
    EXPECT_FALSE(Session().Pages.PagesFilled);
    EXPECT_EQ(SelectForm.TabbedNotebook2.PageIndex, 0);

    SelectForm.WallDurability.TypeText("40");
    Click(300, 300);
    EXPECT_EQ(Plan().WallList.Find(1)->Data.Strength, 90);
    EXPECT_EQ(Plan().WallList.Find(2)->Data.Strength, 90);
}

TEST_F(WallOnPageTest, ShownElementDeletedBeforeTheApplyChangesNothing)
{
    Build(kindWall, 100, 200);
    Click(120, 205);
    SelectForm.WallDurability.TypeText("40");
    KeyDown(VK_DELETE, 0);
    Click(300, 300);
    ASSERT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_EQ(Plan().WallList.Find(1)->Data, PlacedRecord(kindWall, 100, 100));
}

TEST_F(WallOnPageTest, ComboWithoutItemEndsTheApplyAndLeavesTheWall)
{
    SelectForm.WallMaterial.TypeText("гранит");
    EXPECT_FALSE(RunUserAction([] { MouseDown(Left, 300, 300); }));
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"Range check error"});
    EXPECT_EQ(Plan().WallList.Find(1)->Data, PlacedRecord(kindWall, 100, 100));
    EXPECT_FALSE(Session().Pages.PagesFilled);
}

// A placement between showing an element and the next press must not carry the pages' edits
// into another element, of the same kind or another.
TEST_F(WallOnPageTest, PlacementInBetweenLeavesTheEditsToTheShownWall)
{
    SelectForm.WallDurability.TypeText("40");
    Place(&TSelectForm::WallButton1, 200, 200);
    Click(300, 300);

    TElementData shown = PlacedRecord(kindWall, 100, 100);
    shown.Strength = 40;
    EXPECT_EQ(Plan().WallList.Find(1)->Data, shown);
    EXPECT_EQ(Plan().WallList.Find(1)->Description, "Стена: сталь. Прочность: 40% ");
    TElementData placed = PlacedRecord(kindWall, 200, 200);
    placed.Strength = 40; // the page's value when it was placed
    EXPECT_EQ(Plan().WallList.Find(2)->Data, placed);
}

TEST_F(WallOnPageTest, PlacementOfAnotherKindInBetweenTouchesNoElementOfThatKind)
{
    Build(kindDoor, 100, 300); // door 1: the number the wall had on the pages
    Click(120, 105);
    SelectForm.WallDurability.TypeText("40");
    SelectForm.DoorButton1.Click();
    SelectForm.DoorDurab.TypeText("30");
    Click(200, 300);
    Click(400, 400);

    EXPECT_EQ(Plan().DoorList.Find(1)->Data, PlacedRecord(kindDoor, 100, 300));
    EXPECT_EQ(Plan().DoorList.Find(2)->Data.Strength, 30);
    EXPECT_EQ(Plan().WallList.Find(1)->Data.Strength, 40);
}

// A plan file may hold a record of one kind in another kind's block; the pages show the
// record's kind, the edit goes to the element that was shown.
TEST_F(EditorTest, RecordOfAnotherKindTakesTheEditInItsOwnList)
{
    Build(kindDoor, 100, 300);
    Plan().WallList.Add(PlacedRecord(kindDoor, 100, 100));
    UnselectAllAndRedraw();

    Click(120, 105);
    ASSERT_EQ(SelectForm.TabbedNotebook2.PageIndex, 2);
    SelectForm.DoorDurab.TypeText("30");
    Click(300, 200);
    EXPECT_EQ(Plan().DoorList.Find(1)->Data, PlacedRecord(kindDoor, 100, 300));
    EXPECT_EQ(Plan().WallList.Find(1)->Data.Strength, 30);
}

TEST_F(EditorTest, ClearedPlanDropsThePendingEdits)
{
    Build(kindWall, 100, 100);
    Click(120, 105);
    SelectForm.WallDurability.TypeText("40");
    ClearAll();
    Build(kindWall, 100, 100); // a new plan: its wall 1 is another element
    Click(300, 300);
    EXPECT_EQ(Plan().WallList.Find(1)->Data.Strength, 90);
}

} // namespace
