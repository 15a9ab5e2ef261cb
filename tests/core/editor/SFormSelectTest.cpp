// Choosing a model in the catalogue's dialog from the palette's three selection buttons.
#include "PaletteTestSupport.h"

#include "detectors/Catalogue.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Member pointers let a row be applied to the global form after any reset. Shown is a function
// because the model name sits in a label's Caption for two buttons and in an edit's Text for the
// third.
struct SelectCase {
    const char* Name;
    TButton TSelectForm::*Button;
    TSpinEdit TSelectForm::*Field;
    CatalogueFamily Family;
    std::string (*NameOf)(int32_t);
    std::string& (*Shown)(TSelectForm&);
    bool Bounded; // the field's own bounds (1..254) hold whatever the dialog answers
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.Name; }

const SelectCase selectCases[] = {
    {"MotionDetector", &TSelectForm::SelectMoveDetButton1, &TSelectForm::MoveDetID, CatalogueFamily::Motion,
     MoveDetName, [](TSelectForm& f) -> std::string& { return f.MoveDetModel.Caption; }, false},
    {"PerimeterSystem", &TSelectForm::SelectPerimDetButton1, &TSelectForm::PerimDetID, CatalogueFamily::Perimeter,
     PerimName, [](TSelectForm& f) -> std::string& { return f.PerimDetModel.Caption; }, false},
    {"GlassSensor", &TSelectForm::SelectModelButton, &TSelectForm::ModelID, CatalogueFamily::Glass, GlassName,
     [](TSelectForm& f) -> std::string& { return f.ModelName.Text; }, true},
};

class SelectModelTest : public PaletteTest, public ::testing::WithParamInterface<SelectCase> {
protected:
    void SetUp() override
    {
        PaletteTest::SetUp();
        // Without this the glass sensor's button would be disabled; the other two rows do not
        // depend on it.
        SelectForm.WindowSensor.Click(); // the glass sensor's button lies on a panel that starts disabled
    }
    TSpinEdit& field() { return SelectForm.*GetParam().Field; }
    std::string& shown() { return GetParam().Shown(SelectForm); }
    void click() { (SelectForm.*GetParam().Button).Click(); }
};

TEST_P(SelectModelTest, TheAnsweredModelGoesIntoTheFieldAndIsShown)
{
    // The field and the answer differ on purpose: 2 must reach the dialog as the current model and
    // 3 must come back into the field.
    field().SetValue(2);
    ui.Answer = 3;
    click();
    using Call = std::pair<CatalogueFamily, int32_t>;
    EXPECT_EQ(ui.Calls, (std::vector<Call>{{GetParam().Family, 2}}));
    EXPECT_EQ(field().Value, 3);
    EXPECT_EQ(shown(), GetParam().NameOf(3));
}

TEST_P(SelectModelTest, ACancelledDialogStillRefreshesTheDisplay)
{
    field().SetValue(4);
    // The value stays at 4, so the field reports no change. The stale text can only vanish if the
    // click itself refreshes the name.
    shown() = "stale";
    ui.Answer = 4;
    click();
    EXPECT_EQ(field().Value, 4);
    EXPECT_EQ(shown(), GetParam().NameOf(4));
}

TEST_P(SelectModelTest, AnAnswerOutsideTheIdentifierRangeIsStoredButNotShown)
{
    shown() = "stale";
    // Identifiers have 16 bits, so 70000 lies above the limit of 65535. The bounded field clamps
    // it to 254 and shows that model; the other two store it as it is and fail at the lookup.
    ui.Answer = 70000;
    if (GetParam().Bounded) {
        click();
        EXPECT_EQ(field().Value, 254);
        EXPECT_EQ(shown(), GetParam().NameOf(254));
    } else {
        EXPECT_THROW(click(), rt::RangeError);
        // The answer is stored before the lookup throws, which is why the field has changed while
        // the display has not.
        EXPECT_EQ(field().Value, 70000);
        EXPECT_EQ(shown(), "stale");
        // The next click refuses the stored value before the dialog opens.
        ui.Calls.clear();
        EXPECT_THROW(click(), rt::RangeError);
        EXPECT_TRUE(ui.Calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SelectModelTest, ::testing::ValuesIn(selectCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PaletteTest, ADetectorFieldOutsideTheIdentifierRangeEndsTheSelectionBeforeTheCatalogue)
{
    for (const SelectCase& c : selectCases) {
        // This field clamps to 1..254, so it can never hold a bad identifier.
        if (c.Bounded)
            continue;
        // These are the nearest values on either side of the valid range 0..65535.
        for (int32_t bad : {-1, 65536}) {
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(bad));
            // The fixture resets the form only once per test, so each pass has to do it for
            // itself.
            SelectForm.FormCreate();
            (SelectForm.*c.Field).SetValue(bad);
            ui.Calls.clear();
            ui.Errors.clear();
            // RunUserAction turns the exception into a false result and an error box, whereas a
            // direct click lets it through.
            EXPECT_FALSE(RunUserAction([&] { (SelectForm.*c.Button).Click(); }));
            EXPECT_TRUE(ui.Calls.empty());
            EXPECT_EQ(ui.Errors, std::vector<std::string>{"Range check error"});
            EXPECT_EQ((SelectForm.*c.Field).Value, bad);
        }
    }
}

} // namespace
