/*
 * Checks how elements that meet at their ends are numbered into contours, and how the contours'
 * strengths combine into one figure. Triangles clears and finds the contours before it returns, so
 * ContourStrength receives a network that is already numbered. ContoursOf reads the numbers back
 * in element order.
 */
#include "NetworkBuilder.h"

#include "analysis/Contours.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> ContoursOf(const TAnalys& s)
{
    std::vector<int> out;
    for (const TElRecord& e : s.Elements)
        out.push_back(e.Contour);
    return out;
}

// Separate triangles, one per strength list, side by side.
TAnalys Triangles(const std::vector<std::vector<uint8_t>>& strengths)
{
    TAnalys s;
    // Numbers run on across the triangles: the first holds 1 to 3, the second 4 to 6. The expected
    // weak numbers rely on this.
    int32_t x = 0, number = 1;
    for (const auto& triangle : strengths) {
        TElRecord a = Seg(x, 0, x + 50, 0, triangle[0], number++);
        TElRecord b = Seg(x + 50, 0, x + 25, 40, triangle[1], number++);
        TElRecord c = Seg(x + 25, 40, x, 0, triangle[2], number++);
        AddElement(s, a);
        AddElement(s, b);
        AddElement(s, c);
        // A triangle is 50 wide, so a gap of 50 keeps neighbours from meeting and each stays a
        // contour of its own.
        x += 100;
    }
    ClearContours(s);
    FindContours(s);
    return s;
}

} // namespace

TEST(FindContours, NumbersConnectedGroupsInElementOrder)
{
    // 0 and 3 meet only through 4, which comes later; 1 and 2 form a second group.
    TAnalys s = NetworkOf({Seg(0, 0, 10, 0), Seg(100, 0, 110, 0), Seg(110, 0, 120, 5), Seg(30, 0, 40, 0),
                           Seg(10, 0, 30, 0), Seg(500, 500, 510, 500)});
    s.Elements[1].Contour = 9; // stale numbers are cleared first
    ClearContours(s);
    FindContours(s);
    EXPECT_EQ(ContoursOf(s), (std::vector<int>{1, 2, 2, 1, 1, 3}));
    EXPECT_EQ(s.ContourCount, 3);
}

TEST(FindContours, NoElementsNoContours)
{
    TAnalys s;
    // A stale count shows that FindContours resets it even with nothing to number.
    s.ContourCount = 4;
    FindContours(s);
    EXPECT_EQ(s.ContourCount, 0);
}

TEST(FindContours, MoreThan255IsARangeError)
{
    TAnalys s;
    // Pieces 5 long, 10 apart, never meet, so 256 elements need 256 contours, one too many.
    for (int32_t i = 0; i < 256; ++i) {
        TElRecord e = Seg(i * 10, 0, i * 10 + 5, 0);
        AddElement(s, e);
    }
    EXPECT_THROW(FindContours(s), rt::RangeError);

    DeleteElement(s, 255);
    // The failed run may have left numbers behind, so they are cleared before the second attempt.
    ClearContours(s);
    FindContours(s);
    EXPECT_EQ(s.ContourCount, 255);
}

namespace {

struct StrengthCase {
    std::vector<std::vector<uint8_t>> contours;
    int strength;
    std::vector<int32_t> weakNumbers;
    friend void PrintTo(const StrengthCase& c, std::ostream* os) { *os << c.strength; }
};

class ContourStrengthTest : public testing::TestWithParam<StrengthCase> {};

} // namespace

TEST_P(ContourStrengthTest, CombinesWeakestPerContour)
{
    TAnalys s = Triangles(GetParam().contours);
    AddWeakElement(s, Seg(0, 0, 1, 1, 0, 99)); // earlier targets' weak elements stay
    EXPECT_EQ(ContourStrength(s), GetParam().strength);
    std::vector<int32_t> numbers;
    for (const TElRecord& e : s.WeakElements)
        numbers.push_back(e.Number);
    std::vector<int32_t> expected{99};
    expected.insert(expected.end(), GetParam().weakNumbers.begin(), GetParam().weakNumbers.end());
    EXPECT_EQ(numbers, expected);
}

// What each contour leaves of 100 is multiplied with truncation, and the strength is 100 less the
// product: weakest pieces of 40 and 50 leave 60, then 30, giving 70. A contour with no piece of
// 100 or less takes nothing away, and no contours at all give 0.
INSTANTIATE_TEST_SUITE_P(
    Contours, ContourStrengthTest,
    testing::Values(StrengthCase{{{90, 40, 80}}, 40, {2}},
                    StrengthCase{{{90, 40, 80}, {50, 60, 70}}, 70, {2, 4}},      // 100·60/100 = 60, 60·50/100 = 30
                    StrengthCase{{{33, 90, 90}, {90, 90, 33}}, 56, {1, 6}},      // 67, then 67·67/100 = 44
                    StrengthCase{{{40, 70, 40}}, 40, {3}},                       // the later of two weakest
                    StrengthCase{{{100, 100, 100}}, 100, {3}},                   // 100 is still chosen
                    StrengthCase{{{150, 200, 101}, {20, 30, 40}}, 20, {4}},      // above 100 never chosen
                    StrengthCase{{}, 0, {}}));
