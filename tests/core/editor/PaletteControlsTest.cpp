/*
 * Checks the palette's controls one by one: spin boxes, combo boxes, check boxes, tabbed notebooks
 * and the standard colour table. The spin cases form a table that runs through one test body,
 * which prepares a control, performs a single operation and compares both the value and the number
 * of change events. The other tests build their control locally, so no state passes from one test
 * to the next. Several of them separate what the program does from what the user does: a disabled
 * spin box still takes the program's value, and a combo box reports a user's choice but not the
 * program's.
 */
#include "editor/PaletteControls.h"

#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>

namespace {

constexpr int32_t NoMin = TSpinEdit::NoMin;
constexpr int32_t NoMax = TSpinEdit::NoMax;

enum class SpinOp { Set, Type, Step };

// Op decides which operand is read: Set and Step use Arg, Type uses Text. The operand that is not
// read holds 0 or "" as filler.
struct SpinCase {
    const char* Name;
    int32_t Min, Max;
    int MaxLength;
    bool Typeable;
    int32_t Start;
    SpinOp Op;
    int32_t Arg;       // Set, Step
    const char* Text;  // Type
    int32_t Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpinCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.Name; }

class SpinEditTest : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinEditTest, ValueFollowsBoundsAndTyping)
{
    const SpinCase& c = GetParam();
    TSpinEdit s;
    s.MinValue = c.Min;
    s.MaxValue = c.Max;
    s.MaxLength = c.MaxLength;
    s.Typeable = c.Typeable;
    // The start value goes in before the handler is attached, so preparing the case cannot count
    // as a change.
    s.Value = c.Start;
    int changes = 0;
    s.OnChange = [&] { ++changes; };

    switch (c.Op) {
    case SpinOp::Set: s.SetValue(c.Arg); break;
    case SpinOp::Type: s.TypeText(c.Text); break;
    case SpinOp::Step: s.Step(c.Arg); break;
    }

    EXPECT_EQ(s.Value, c.Expected);
    // The result is compared with the start, not with the requested value. Setting 101 over 50
    // with a maximum of 100 gives 100 and one event; stepping up from 254 at a maximum of 254
    // gives 254 and none.
    EXPECT_EQ(changes, c.Expected != c.Start ? 1 : 0) << "the change event runs exactly when the value changes";
}

// Typed text is cut to MaxLength first and then read: "1234" with length 3 becomes 123. A length
// of 0 means no cut, so all 11 characters of "-2147483648" count. Text that is not a number as a
// whole, such as "12x", gives the minimum, or 0 when there is no minimum; a number too large for
// 32 bits is treated the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditTest,
    ::testing::Values(
        SpinCase{"SetBelowMinClamps", 10, 10000, 5, true, 500, SpinOp::Set, 3, "", 10},
        SpinCase{"SetAboveMaxClamps", 0, 100, 3, true, 50, SpinOp::Set, 101, "", 100},
        SpinCase{"SetSameValueIsNoChange", 0, 100, 3, true, 50, SpinOp::Set, 50, "", 50},
        SpinCase{"UnboundedTakesAnyValue", NoMin, NoMax, 0, true, 0, SpinOp::Set, NoMin, "", NoMin},
        SpinCase{"TypedNumber", 0, 100, 3, true, 7, SpinOp::Type, 0, "42", 42},
        SpinCase{"TypedPlusSign", 0, 100, 3, true, 7, SpinOp::Type, 0, "+5", 5},
        SpinCase{"TypedTextCutToMaxLength", 0, 1000, 3, true, 7, SpinOp::Type, 0, "1234", 123},
        SpinCase{"TypedNumberAboveMaxClamps", 1, 254, 3, true, 7, SpinOp::Type, 0, "999", 254},
        SpinCase{"TypedNegativeIntoNaturalRange", 0, 100, 3, true, 7, SpinOp::Type, 0, "-7", 0},
        SpinCase{"TypedWordGivesLowerLimit", 10, 10000, 5, true, 500, SpinOp::Type, 0, "abc", 10},
        SpinCase{"TypedEmptyGivesLowerLimit", 10, 10000, 5, true, 500, SpinOp::Type, 0, "", 10},
        SpinCase{"TypedTrailingJunkGivesLowerLimit", 10, 10000, 5, true, 500, SpinOp::Type, 0, "12x", 10},
        SpinCase{"TypedWordUnboundedGivesZero", NoMin, NoMax, 0, true, 9, SpinOp::Type, 0, "abc", 0},
        SpinCase{"TypedOverflowGivesLowerLimit", NoMin, NoMax, 0, true, 9, SpinOp::Type, 0, "99999999999", 0},
        SpinCase{"TypedInt32Min", NoMin, NoMax, 0, true, 9, SpinOp::Type, 0, "-2147483648", NoMin},
        SpinCase{"NotTypeableIgnoresTyping", NoMin, NoMax, 0, false, 1, SpinOp::Type, 0, "5", 1},
        SpinCase{"StepStopsAtMax", 1, 254, 3, true, 254, SpinOp::Step, 1, "", 254},
        SpinCase{"StepDown", 1, 254, 3, true, 2, SpinOp::Step, -1, "", 1},
        SpinCase{"StepUnboundedAtInt32MaxStays", NoMin, NoMax, 0, true, NoMax, SpinOp::Step, 1, "", NoMax}),
    [](const auto& info) { return std::string(info.param.Name); });

// The spin box's own Enabled is never touched here: IsEnabled also depends on the parent panel,
// and typing follows that combined state while SetValue does not.
TEST(SpinEdit, PanelDisabledRefusesTypingButKeepsValueAndTakesTheProgramsValue)
{
    TPanel panel{false};
    TSpinEdit s;
    s.Parent = &panel;
    s.MinValue = 0;
    s.MaxValue = 100;
    s.Value = 3;
    EXPECT_FALSE(s.IsEnabled());
    s.TypeText("50");
    EXPECT_EQ(s.Value, 3);
    s.SetValue(60);
    EXPECT_EQ(s.Value, 60);
    panel.Enabled = true;
    EXPECT_TRUE(s.IsEnabled());
    s.TypeText("50");
    EXPECT_EQ(s.Value, 50);
}

struct ComboCase {
    const char* Typed;
    int Expected;
};

TEST(ComboBox, TypedTextChoosesTheItemWithExactlyThatTextOrNone)
{
    const ComboCase cases[] = {{"бетон", 1}, {"дерево", 3}, {"Бетон", -1}, {"гранит", -1}, {"", -1}, {"бетон ", -1}};
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TComboBox box;
        box.Items = {"сталь", "бетон", "кирпич", "дерево"};
        // Item 0 is chosen before the handler is attached, so each typed text, matching or not,
        // moves the index and must report exactly once.
        box.SetItemIndex(0);
        int changes = 0;
        box.OnChange = [&] { ++changes; };
        box.TypeText(c.Typed);
        EXPECT_EQ(box.ItemIndex, c.Expected);
        // The text stays as typed even when no item matches. The match is exact: a capital letter
        // or a trailing space is enough to give -1.
        EXPECT_EQ(box.Text, c.Typed);
        EXPECT_EQ(changes, 1);
    }
}

TEST(ComboBox, ProgramsIndexOutsideTheItemsChoosesNoneAndIsSilent)
{
    TComboBox box;
    box.Items = {"a", "b"};
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    box.SetItemIndex(1);
    EXPECT_EQ(box.Text, "b");
    for (int index : {2, -1, 255}) {
        // Going back to item 1 each time shows that the -1 comes from the bad index and is not
        // left over from the previous pass. Index 2 is the first one past the two items.
        box.SetItemIndex(1);
        box.SetItemIndex(index);
        EXPECT_EQ(box.ItemIndex, -1) << index;
        EXPECT_EQ(box.Text, "") << index;
    }
    // Seven SetItemIndex calls have run by now without an event; Select below counts as the user's
    // choice and reports.
    EXPECT_EQ(changes, 0);
    box.Select(0);
    EXPECT_EQ(box.Text, "a");
    EXPECT_EQ(changes, 1);
}

TEST(CheckBox, HandlerRunsOnEveryChangeAndOnlyThen)
{
    TCheckBox box;
    std::string seen;
    // Recording the state seen inside the handler also proves that Checked is already updated when
    // it runs. Only the first SetChecked(true) and the two clicks add to the text: 1, 0, 1.
    box.OnClick = [&] { seen += box.Checked ? '1' : '0'; };
    box.SetChecked(false); // no change
    box.SetChecked(true);
    box.SetChecked(true); // no change
    box.Click();
    box.Click();
    EXPECT_EQ(seen, "101");
}

TEST(TabbedNotebook, PageOutsideThePagesIsIgnored)
{
    TTabbedNotebook book{std::vector<std::string>(3), 1};
    for (int page : {-1, 3, 100}) {
        book.SetPageIndex(page);
        EXPECT_EQ(book.PageIndex, 1) << page;
    }
    book.SetPageIndex(2);
    EXPECT_EQ(book.PageIndex, 2);
}

TEST(StandardColours, SixteenDistinctNamedColoursWithTheBasicOnesFirst)
{
    std::set<TColor> values;
    std::set<std::string> names;
    // A set drops duplicates, so its size equals the table's only if no colour or name occurs
    // twice.
    for (const TStandardColour& c : StandardColours) {
        values.insert(c.Colour);
        names.insert(c.Name);
    }
    EXPECT_EQ(values.size(), StandardColours.size());
    EXPECT_EQ(names.size(), StandardColours.size());
    EXPECT_EQ(StandardColourIndex(0x000000), 0);
    EXPECT_STREQ(StandardColours[0].Name, "Черный");
    EXPECT_EQ(StandardColourIndex(0x000080), 1); // maroon: red 128
    EXPECT_STREQ(StandardColours[1].Name, "Бордовый");
    EXPECT_EQ(StandardColourIndex(0x008000), 2);
    EXPECT_STREQ(StandardColours[2].Name, "Зеленый");
    EXPECT_EQ(StandardColourIndex(0xFFFFFF), 15);
    EXPECT_EQ(StandardColourIndex(0x123456), -1);
}

} // namespace
