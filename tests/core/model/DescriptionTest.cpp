// Status-line descriptions of the barrier kinds.
#include "core/English.h"
#include "core/model/PlanFixture.h"

#include "model/CtrlBlk.h"
#include "model/Door.h"
#include "model/ExpnBox.h"
#include "model/FourBox.h"
#include "model/Wall.h"
#include "model/win1.h"
#include "platform/Errors.h"

#include <functional>

namespace {

// Builds an element from a TElementData record and compares the Description that InitFromRecord
// leaves in it with an expected string. A table row supplies the kind, a change to the default
// placed record and the Describe instance for the class to build. The same row type serves the
// Russian table and the English one, where a TEnglish object is alive only while the text is made.
// The remaining tests cover the translated choice lists, the range of the sensor model and
// ApplyRecord on an element that already exists.
template <class E>
std::string Describe(const TElementData& r)
{
    E e;
    e.InitFromRecord(r);
    return e.Description;
}

// The kind and the describe function of a row must belong together: kind selects the defaults
// PlacedRecord fills in, describe fixes the class that reads them.
struct DescriptionCase {
    const char* name;
    uint8_t kind;
    // Runs after PlacedRecord has filled the defaults, so a row states only the fields in which it
    // differs from a freshly placed element.
    std::function<void(TElementData&)> change;
    std::string (*describe)(const TElementData&);
    std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// messages; without it the row would be shown as raw bytes.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class DescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTest, TextFollowsTheRecord)
{
    const DescriptionCase& c = GetParam();
    TElementData r = PlacedRecord(c.kind, 100, 100);
    c.change(r);
    EXPECT_EQ(c.describe(r), c.text);
}

// For rows that check the defaults: the record goes to describe exactly as PlacedRecord made it.
const auto asPlaced = [](TElementData&) {};

// Spaces at the end of an expected text are part of it, since the strings are compared whole.
// BrickWall starts from Material 0 and Strength 90; its change sets 2 and 5, which must read as
// brick and 5%. The code-lock row expects the same text as the plain door, so the lock's code
// length stays out of the description. Sensor model 99 must yield a readable message, not an
// exception. The row names become test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DescriptionTest,
    ::testing::Values(
        DescriptionCase{"Wall", kindWall, asPlaced, Describe<TWall1>, "Стена: сталь. Прочность: 90% "},
        DescriptionCase{"BrickWall", kindWall, [](TElementData& r) { r.Material = 2, r.Strength = 5; },
                        Describe<TWall1>, "Стена: кирпич. Прочность: 5% "},
        DescriptionCase{"Door", kindDoor, asPlaced, Describe<TDoor1>,
                        "Дверь (ворота). Прочность: 80%. Прочность замка: 85 %"},
        DescriptionCase{"DoorWithCodeLock", kindDoor, [](TElementData& r) { r.HasCodeLock = true, r.CodeLength = 9; },
                        Describe<TDoor1>, "Дверь (ворота). Прочность: 80%. Прочность замка: 85 %"},
        DescriptionCase{"Window", kindWindow, asPlaced, Describe<Twindow1>,
                        "Окно: Пластик, пластмасса и т.п. Меж. рам: 500 мм "},
        DescriptionCase{"WindowWithSensor", kindWindow,
                        [](TElementData& r) { r.FrameMaterial = 3, r.HasGlassSensor = true, r.GlassSensorModel = 2; },
                        Describe<Twindow1>, "Окно: Сталь Меж. рам: 500 мм с датчиком битого стекла СБ-2 «Пьезо»"},
        DescriptionCase{"WindowWithUnknownSensor", kindWindow,
                        [](TElementData& r) { r.HasGlassSensor = true, r.GlassSensorModel = 99; }, Describe<Twindow1>,
                        "Окно: Пластик, пластмасса и т.п. Меж. рам: 500 мм с датчиком битого стекла Модель 99 "
                        "отсутствует в каталоге"},
        DescriptionCase{"Furniture", kindOtherObject, asPlaced, Describe<TFourBox1>,
                        "Прочий объект: Элемент мебели и т.п. "},
        DescriptionCase{"Column", kindOtherObject, [](TElementData& r) { r.ObjectType = 1; }, Describe<TFourBox1>,
                        "Прочий объект: Элемент стены (колонна) Прочность: 70%"},
        DescriptionCase{"ProtectedObject", kindProtectedObject, asPlaced, Describe<TExpenBox1>,
                        "Охраняемый объект: Стоимость: 100"},
        DescriptionCase{"PricelessObject", kindProtectedObject, [](TElementData& r) { r.CostExcessive = true; },
                        Describe<TExpenBox1>, "Охраняемый объект: Стоимость: черезмерно высокая "},
        DescriptionCase{"ControlUnit", kindControlUnit, asPlaced, Describe<TCtrlBox1>,
                        "Блок управления: Вероятность отказа: 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same records in an English interface: every word of the text is translated, the numbers
// stay where the sentence needs them.
class EnglishDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

// The record is described twice, first in English and then, after the inner block, in Russian
// again.
TEST_P(EnglishDescriptionTest, TextFollowsTheRecord)
{
    const DescriptionCase& c = GetParam();
    TElementData r = PlacedRecord(c.kind, 100, 100);
    c.change(r);
    // Declared outside the block so that the English text outlives the translators and can be
    // compared after they are gone.
    std::string text;
    {
        // Its scope is the point: the closing brace ends the translation, and the last expectation
        // of this test relies on that.
        TEnglish english;
        text = c.describe(r);
    }
    EXPECT_EQ(text, c.text);
    EXPECT_FALSE(HasCyrillic(text)) << text;
    EXPECT_NE(c.describe(r), text) << "Russian again once the translators are gone";
}

// Kept separate from the Russian table because the word order around the numbers may differ; the
// changes to the records work the same way, as with Material 2 giving "brick" here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnglishDescriptionTest,
    ::testing::Values(
        DescriptionCase{"BrickWall", kindWall, [](TElementData& r) { r.Material = 2, r.Strength = 5; },
                        Describe<TWall1>, "Wall: brick. Strength: 5% "},
        DescriptionCase{"Door", kindDoor, asPlaced, Describe<TDoor1>,
                        "Door (gate). Strength: 80%. Lock strength: 85 %"},
        DescriptionCase{
            "SteelWindowWithUnknownSensor", kindWindow,
            [](TElementData& r) { r.FrameMaterial = 3, r.HasGlassSensor = true, r.GlassSensorModel = 99; },
            Describe<Twindow1>,
            "Window: Steel Between frames: 500 mm with glass-break sensor Model 99 is not in the catalogue"},
        DescriptionCase{"Furniture", kindOtherObject, asPlaced, Describe<TFourBox1>, "Other object: Furniture etc. "},
        DescriptionCase{"Column", kindOtherObject, [](TElementData& r) { r.ObjectType = 1; }, Describe<TFourBox1>,
                        "Other object: Wall element (column) Strength: 70%"},
        DescriptionCase{"ProtectedObject", kindProtectedObject, asPlaced, Describe<TExpenBox1>,
                        "Protected object: Cost: 100"},
        DescriptionCase{"PricelessObject", kindProtectedObject, [](TElementData& r) { r.CostExcessive = true; },
                        Describe<TExpenBox1>, "Protected object: Cost: excessively high "},
        DescriptionCase{"ControlUnit", kindControlUnit, asPlaced, Describe<TCtrlBox1>,
                        "Control unit: Failure probability: 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every item of every choice list has its English; the record keeps the index either way.
TEST(EnglishChoiceListsTest, EveryItemIsTranslated)
{
    TEnglish english;
    // Generic because the lists are passed as they are and only need size() and indexing. The
    // English object above must stay alive through all three calls.
    auto check = [](const auto& items) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const std::string item = ChoiceItem(items, i);
            EXPECT_FALSE(item.empty() || HasCyrillic(item)) << items[static_cast<std::size_t>(i)] << " → " << item;
        }
        // The index one past the end has to give an empty string, so a record holding an index
        // beyond the list still yields a text.
        EXPECT_EQ(ChoiceItem(items, static_cast<int>(items.size())), "");
    };
    check(WallMaterialItems);
    check(FrameMaterialItems);
    check(ObjectTypeItems);
}

TEST(WindowSensorTest, SensorModelMustFitSixteenBits)
{
    // The two values just outside 0 to 65535, one on each side.
    for (const int32_t model : {-1, 65536}) {
        TElementData r = PlacedRecord(kindWindow, 100, 100);
        r.GlassSensorModel = model;
        EXPECT_NO_THROW(Describe<Twindow1>(r)) << "the model of a window without a sensor is never read";
        // The same bad number is now read, because the flag says there is a sensor; nothing else
        // in the record changes between the two calls.
        r.HasGlassSensor = true;
        EXPECT_THROW(Describe<Twindow1>(r), rt::RangeError) << model;
    }
}

TEST(ApplyRecordTest, NewRecordRebuildsTextAndColourButKeepsTheCorners)
{
    TWall1 wall;
    wall.InitFromRecord(PlacedRecord(kindWall, 100, 100));
    TElementData r = PlacedRecord(kindWall, 300, 300);
    r.Material = 1;
    r.Colour = RGB(10, 20, 30);
    // The new record lies at (300, 300) while the wall was placed at (100, 100). Data takes the
    // record over, so Data.X1 becomes 300, but the corners and the hit area stay put. After this
    // call the position has to be taken from Corner, not from Data.
    wall.ApplyRecord(r);
    EXPECT_EQ(wall.Description, "Стена: бетон. Прочность: 90% ");
    EXPECT_EQ(wall.Colour, RGB(10, 20, 30));
    EXPECT_EQ(wall.Data.X1, 300);
    EXPECT_EQ(wall.Corner(1), (TPlanPoint{100, 100}));
    EXPECT_TRUE(wall.Contains(120, 105));
}

} // namespace
