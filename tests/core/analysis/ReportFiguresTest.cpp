/*
 * Builds small TAnalys states by hand and compares the four strings that ComputeReportTexts
 * derives from them. Each case lists devices and targets, StateOf loads them through AddElement
 * and AddTarget, and the parameterised test checks the texts one by one. Separate tests cover the
 * language of the unset ratio and the exceptions for rates above 100 and for a cost sum that
 * leaves 32 bits. The last table feeds numbers straight to FormatGeneral.
 */
#include "NetworkBuilder.h"
#include "core/English.h"

#include "analysis/ReportFigures.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// Both ends lie at the origin because the figures here depend on cost and false rate, not on
// geometry.
TElRecord Device(int32_t cost, uint8_t falseRate)
{
    TElRecord r = Seg(0, 0, 0, 0, 80, 1, kindPerimeterDetector);
    r.Cost = cost;
    r.FalseRate = falseRate;
    return r;
}

// The failure rate travels in FalseRate, the same field a device uses, so a control unit's failure
// can combine with the devices' rates.
TElRecord Target(uint8_t kind, int32_t cost, uint8_t failure = 0)
{
    TElRecord r = Seg(50, 50, 0, 0, 0, 1, kind);
    r.Cost = cost;
    r.FalseRate = failure;
    return r;
}

struct FiguresCase {
    const char* name;
    std::vector<TElRecord> devices;
    std::vector<TElRecord> targets;
    uint8_t systemStrength;
    std::string separator;
    // Expected strings: strength, cost of devices plus control units, that cost divided by the
    // protected objects' cost, and the combined false rate. In CostRatio, 1000 + 300 + 200 = 1500,
    // and 1500 / (60000 + 40000) = 0.015.
    ReportTexts texts;
    friend void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }
};

class ReportFiguresTest : public testing::TestWithParam<FiguresCase> {};

TAnalys StateOf(const FiguresCase& c)
{
    TAnalys s;
    // Taken by value so that AddElement gets a modifiable record while the case itself stays
    // const.
    for (TElRecord e : c.devices)
        AddElement(s, e);
    for (const TElRecord& t : c.targets)
        AddTarget(s, t);
    // Set directly, since no analysis runs here; the first text must show this number unchanged.
    s.SystemStrength = c.systemStrength;
    return s;
}

} // namespace

TEST_P(ReportFiguresTest, Texts)
{
    const ReportTexts t = ComputeReportTexts(StateOf(GetParam()), GetParam().separator);
    EXPECT_EQ(t.Edit1, GetParam().texts.Edit1);
    EXPECT_EQ(t.Edit2, GetParam().texts.Edit2);
    EXPECT_EQ(t.Edit3, GetParam().texts.Edit3);
    EXPECT_EQ(t.Edit4, GetParam().texts.Edit4);
}

// Rates combine as the chance that at least one fires: 10 and 20 give 100 - 90 × 0.8 = 28, and a
// rate of 100 leaves nothing for later ones to add. The ratio becomes a word when the protected
// objects cost 0 in total, including when there are none; with no devices it is 0 / 100, a plain
// 0.
INSTANTIATE_TEST_SUITE_P(
    Plans, ReportFiguresTest,
    testing::Values(
        FiguresCase{"FalseRatesCombine",
                    {Device(0, 10), Device(0, 20)},
                    {Target(kindProtectedObject, 100)},
                    68,
                    ".",
                    {"68", "0", "0", "28"}},
        FiguresCase{"CostRatio",
                    {Device(1000, 0), Device(300, 0)},
                    {Target(kindProtectedObject, 60000), Target(kindControlUnit, 200), Target(kindProtectedObject, 40000)},
                    91,
                    ".",
                    {"91", "1500", "0.015", "0"}},
        FiguresCase{"LocaleSeparator",
                    {Device(1500, 0)},
                    {Target(kindProtectedObject, 100000)},
                    0,
                    ",",
                    {"0", "1500", "0,015", "0"}},
        FiguresCase{"ControlUnitFailureAfterDevices",
                    {Device(100, 20)},
                    {Target(kindControlUnit, 500, 10)},
                    40,
                    ".",
                    {"40", "600", "Не уст.", "28"}},
        FiguresCase{"ObjectsOfNoCost",
                    {Device(100, 0)},
                    {Target(kindProtectedObject, 0)},
                    40,
                    ".",
                    {"40", "100", "Не уст.", "0"}},
        FiguresCase{"NoDevices", {}, {Target(kindProtectedObject, 100)}, 0, ".", {"0", "0", "0", "0"}},
        FiguresCase{"FifteenDigits",
                    {Device(1, 0)},
                    {Target(kindProtectedObject, 3)},
                    0,
                    ".",
                    {"0", "1", "0.333333333333333", "0"}},
        FiguresCase{"FalseRate100LeavesNothing",
                    {Device(0, 100), Device(0, 30)},
                    {Target(kindProtectedObject, 1)},
                    0,
                    ".",
                    {"0", "0", "0", "100"}}),
    [](const testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.name); });

// The ratio without objects of any cost is a word, and follows the language; the numbers do not.
TEST(ReportFigures, UnsetRatioInEnglish)
{
    // The expected texts stay empty because StateOf does not read them.
    const TAnalys s = StateOf({"", {Device(100, 20)}, {Target(kindProtectedObject, 0)}, 40, ".", {}});
    // Must be alive before the texts are computed: the same unset ratio reads "Не уст." in the
    // cases above.
    TEnglish language;
    const ReportTexts t = ComputeReportTexts(s, ".");
    EXPECT_EQ(t.Edit2, "100");
    EXPECT_EQ(t.Edit3, "Not set");
    EXPECT_EQ(t.Edit4, "20");
}

TEST(ReportFigures, FalseRateAbove100IsARangeError)
{
    TAnalys s;
    AddTarget(s, Target(kindProtectedObject, 100));
    TElRecord d = Device(0, 101);
    AddElement(s, d);
    EXPECT_THROW(ComputeReportTexts(s, "."), rt::RangeError);
    // With the device back at a legal rate, the second throw can come only from the control unit's
    // 150.
    s.Elements[0].FalseRate = 0;
    AddTarget(s, Target(kindControlUnit, 0, 150));
    EXPECT_THROW(ComputeReportTexts(s, "."), rt::RangeError);
}

TEST(ReportFigures, CostBeyond32BitsOverflows)
{
    TAnalys s;
    // Each cost fits in int32_t, but their sum of 4000000000 exceeds 2147483647.
    TElRecord a = Device(2000000000, 0), b = Device(2000000000, 0);
    AddElement(s, a);
    AddElement(s, b);
    EXPECT_THROW(ComputeReportTexts(s, "."), rt::IntOverflowError);
}

namespace {

struct FormatCase {
    long double value;
    const char* text;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }
};

class FormatGeneralTest : public testing::TestWithParam<FormatCase> {};

} // namespace

TEST_P(FormatGeneralTest, Text) { EXPECT_EQ(FormatGeneral(GetParam().value, "."), GetParam().text); }

// The table pins 15 significant digits and the switch to exponent form: 0.00001 is still written
// out while 0.000001 becomes 1E-6, and 999999999999999 is plain while 1e15 is not. In
// 306783378.142857, nine digits before the separator leave six after it.
INSTANTIATE_TEST_SUITE_P(Values, FormatGeneralTest,
                         testing::Values(FormatCase{0.0L, "0"}, FormatCase{2.0L, "2"}, FormatCase{1500.0L, "1500"},
                                         FormatCase{2.0L / 3, "0.666666666666667"}, FormatCase{-0.5L, "-0.5"},
                                         FormatCase{123456.5L, "123456.5"}, FormatCase{0.00001L, "0.00001"},
                                         FormatCase{0.000001L, "1E-6"}, FormatCase{0.0000015L, "1.5E-6"},
                                         FormatCase{1e15L, "1E15"}, FormatCase{999999999999999.0L, "999999999999999"},
                                         FormatCase{2147483647.0L / 7, "306783378.142857"}));
