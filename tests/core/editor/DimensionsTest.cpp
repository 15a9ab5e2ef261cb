// The "Размеры" fields: a typed position, length, width or angle moves, resizes or turns the one
// selected element as one undo step; the grid rounds to its nearest point; limits are refused.
#include "core/editor/EditorTestSupport.h"

#include "editor/Dimensions.h"
#include "platform/Errors.h"

#include <optional>
#include <string>

// One text typed into one field. With Corners given, Shown is compared and Refusal is not used;
// without them it is the other way round.
struct DimensionCase {
    const char* Name;
    uint8_t Kind;
    TDimension Field;
    const char* Typed;
    std::optional<std::array<TPlanPoint, 4>> Corners; // none: refused
    const char* Shown = "";                           // the field's text afterwards
    const char* Refusal = "";                         // part of the message
};

class DimensionField : public EditorTest, public testing::WithParamInterface<DimensionCase> {};

// The element is built at (100, 100), selected by a click and then edited through the field. Both
// branches end by checking the undo history as well as the corners.
TEST_P(DimensionField, SetsTheSelectedElementAsOneStepOrRefuses)
{
    const DimensionCase& c = GetParam();
    Build(c.Kind, 100, 100);
    Click(110, 105);
    // The history starts after the element is built, so the typed value is the only thing that
    // could be undone.
    Plan().StartHistory();
    // Reads the element's corners anew at each call, so it also serves after the edit and after
    // the undo. At(0) is enough, as the plan holds this one element.
    const auto before = [&] {
        std::array<TPlanPoint, 4> corners{};
        ForListOfKind(Plan(), c.Kind, [&](auto& list) { corners = CornersOf(list.At(0)); });
        return corners;
    };
    const std::array<TPlanPoint, 4> original = before();

    // A refusal must throw, name its reason, leave the corners alone and add no undo step.
    if (!c.Corners) {
        try {
            TypeDimension(c.Field, c.Typed);
            ADD_FAILURE() << "accepted";
        } catch (const rt::InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Refusal), std::string::npos) << e.what();
        }
        EXPECT_EQ(before(), original);
        EXPECT_FALSE(Plan().CanUndo());
        return;
    }
    TypeDimension(c.Field, c.Typed);
    EXPECT_EQ(before(), *c.Corners);
    ASSERT_TRUE(SelectedDimensions());
    // The field shows the size after rounding to the grid, which can differ from what was typed.
    EXPECT_EQ(DimensionText(*SelectedDimensions(), c.Field), c.Shown);
    Plan().Undo();
    EXPECT_EQ(before(), original);
    // Nothing is left to undo after a single Undo, so the edit was exactly one step.
    EXPECT_FALSE(Plan().CanUndo());
}

// A metre is 20 units and a grid step 10 units, or 0.50 m. X typed as 7.26 is 145.2 units, which
// rounds to 150 and shows as 7.50. Y grows downwards, so 90 degrees takes corner 2 from (140, 100)
// up to (100, 60). At 45 degrees the 40 long side would end at about (128.3, 71.7), which goes to
// the grid point (130, 70); corners 3 and 4 follow from the width of 10, about 7 each way, and
// need not lie on the grid.
INSTANTIATE_TEST_SUITE_P(
    Fields, DimensionField,
    testing::Values(
        DimensionCase{"Length", kindWall, TDimension::Length, "5", Quad(100, 100, 200, 100, 200, 110, 100, 110), "5.00"},
        // 5.37 m is 107.4 units: the end goes to the nearest grid point, 5.50 m away.
        DimensionCase{"LengthOffGrid", kindWall, TDimension::Length, "5,37", Quad(100, 100, 210, 100, 210, 110, 100, 110),
                      "5.50"},
        DimensionCase{"PositionOffGrid", kindWall, TDimension::X, "7.26", Quad(150, 100, 190, 100, 190, 110, 150, 110),
                      "7.50"},
        DimensionCase{"Y", kindProtectedObject, TDimension::Y, "3", Quad(100, 60, 120, 60, 120, 80, 100, 80), "3.00"},
        DimensionCase{"Width", kindProtectedObject, TDimension::Width, "2", Quad(100, 100, 120, 100, 120, 140, 100, 140),
                      "2.00"},
        DimensionCase{"AngleUp", kindWall, TDimension::Angle, "90", Quad(100, 100, 100, 60, 110, 60, 110, 100), "90.0"},
        DimensionCase{"Slanted", kindWall, TDimension::Angle, "45", Quad(100, 100, 130, 70, 137, 77, 107, 107), "45.0"},
        // A detector's angle is its aim: side 1-2 runs from its back to where it looks.
        DimensionCase{"DetectorAim", kindMotionDetector, TDimension::Angle, "180",
                      Quad(100, 100, 60, 100, 60, 80, 100, 80), "180.0"},
        DimensionCase{"PerimeterAtItsMaximum", kindPerimeterDetector, TDimension::Length, "20",
                      Quad(100, 100, 500, 100, 500, 120, 100, 120), "20.00"},
        DimensionCase{"PerimeterBeyondItsMaximum", kindPerimeterDetector, TDimension::Length, "21", std::nullopt, "",
                      "20.00 м"},
        DimensionCase{"ShorterThanAGridStep", kindWall, TDimension::Length, "0.2", std::nullopt, "", "0.50 м"},
        DimensionCase{"OffThePlan", kindWall, TDimension::X, "-3", std::nullopt, "", "пределах плана"},
        DimensionCase{"NotANumber", kindWall, TDimension::Length, "пять", std::nullopt, "", "не число"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Tried with the two walls as built, then with both flagged as selected: the fields need one
// element, so two give no dimensions either.
TEST_F(EditorTest, NoDimensionsWithoutExactlyOneSelected)
{
    Build(kindWall, 100, 100);
    Build(kindWall, 200, 200);
    EXPECT_FALSE(SelectedDimensions());
    ForEachListOrderA(Plan(), [](auto& list) { list.ForEach([](auto& e) { e.Selected = true; }); });
    EXPECT_FALSE(SelectedDimensions());
}

// The wall as built is 40 by 10 units with side 1-2 running right, hence 0.0 degrees and a width
// of 10 / 20 = 0.50 m.
TEST_F(EditorTest, ASideRunningRightReadsZeroDegrees)
{
    Build(kindWall, 100, 100);
    Click(110, 105);
    ASSERT_TRUE(SelectedDimensions());
    EXPECT_EQ(DimensionText(*SelectedDimensions(), TDimension::Angle), "0.0");
    EXPECT_EQ(DimensionText(*SelectedDimensions(), TDimension::Width), "0.50");
}
