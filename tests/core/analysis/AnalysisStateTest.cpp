/*
 * Checks the arrays of a TAnalys through the calls that fill, shrink and clear them. ElementHigh,
 * TargetHigh and WeakHigh give the last index, so an empty array reads -1 and a single record
 * reads 0. The tests share no state, as each builds its own.
 */
#include "NetworkBuilder.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

TEST(AnalysisState, AddElementZeroesContourInCallersRecordAndCopy)
{
    TAnalys s;
    TElRecord r = Seg(0, 0, 10, 0);
    r.Contour = 7;
    AddElement(s, r);
    EXPECT_EQ(r.Contour, 0);
    ASSERT_EQ(s.ElementHigh(), 0);
    EXPECT_EQ(s.Elements[0].Contour, 0);
}

TEST(AnalysisState, TargetsAndWeakElementsKeepTheirContour)
{
    TAnalys s;
    TElRecord r = Seg(0, 0, 10, 0);
    r.Contour = 7;
    AddTarget(s, r);
    AddWeakElement(s, r);
    EXPECT_EQ(s.Targets[0].Contour, 7);
    EXPECT_EQ(s.WeakElements[0].Contour, 7);
    EXPECT_EQ(s.TargetHigh(), 0);
    EXPECT_EQ(s.WeakHigh(), 0);
}

struct DeleteCase {
    int32_t index;
    std::vector<int32_t> remaining;
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << "index " << c.index; }
};

class DeleteElementTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteElementTest, KeepsOrderOfTheOthers)
{
    // Numbers 10 to 13 sit at indices 0 to 3. Filling the gap with the last record would pass for
    // index 2 but give 13, 11, 12 for index 0.
    TAnalys s = NetworkOf({Seg(0, 0, 1, 1, 100, 10), Seg(0, 0, 1, 1, 100, 11), Seg(0, 0, 1, 1, 100, 12),
                           Seg(0, 0, 1, 1, 100, 13)});
    DeleteElement(s, GetParam().index);
    std::vector<int32_t> numbers;
    for (const TElRecord& e : s.Elements)
        numbers.push_back(e.Number);
    EXPECT_EQ(numbers, GetParam().remaining);
    EXPECT_EQ(s.ElementHigh(), 2);
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, DeleteElementTest,
                         testing::Values(DeleteCase{0, {11, 12, 13}}, DeleteCase{2, {10, 11, 13}},
                                         DeleteCase{3, {10, 11, 12}}));

TEST(AnalysisStateDeathTest, DeleteElementOutsideTheElementsIsFatal)
{
    TAnalys s = NetworkOf({Seg(0, 0, 1, 1)});
    EXPECT_DEATH(DeleteElement(s, 1), "DeleteElement: index 1 outside 0..0");
    EXPECT_DEATH(DeleteElement(s, -1), "DeleteElement");
}

TEST(AnalysisState, IndexOutsideAnArrayIsARangeError)
{
    TAnalys s = NetworkOf({Seg(0, 0, 1, 1)});
    // Access through the array throws and can be caught, whereas DeleteElement with a bad index
    // ends the process.
    EXPECT_THROW(s.Elements[1], rt::RangeError);
    EXPECT_THROW(s.Targets[0], rt::RangeError);
}

TEST(AnalysisState, ClearingEmptiesTheArrays)
{
    TAnalys s = NetworkOf({Seg(0, 0, 1, 1), Seg(1, 1, 2, 2)});
    AddTarget(s, Seg(5, 5, 0, 0));
    AddWeakElement(s, Seg(0, 0, 1, 1));
    ClearElements(s);
    EXPECT_EQ(s.ElementHigh(), -1);
    EXPECT_EQ(s.TargetHigh(), 0);

    // ClearElements has already emptied the elements, so one is put back; otherwise the -1 below
    // would hold even if ClearAnalysisState left them alone.
    AddElement(s, s.Targets[0]);
    ClearAnalysisState(s);
    EXPECT_EQ(s.ElementHigh(), -1);
    EXPECT_EQ(s.TargetHigh(), -1);
    EXPECT_EQ(s.WeakHigh(), -1);
}
