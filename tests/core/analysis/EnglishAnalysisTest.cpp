// The analysis in an English interface: the same figures as in Russian, told in English.
#include "core/English.h"

#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "project/PlanFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// After a refusal Error holds the message; Figures stays empty if the limit was met before the
// report was ready.
struct TOutcome {
    uint8_t Strength = 0;
    std::vector<uint8_t> Targets;
    std::optional<ReportTexts> Figures;
    std::vector<std::string> Steps; // the status texts in their order
    std::string Error;
};

// The defaults are the normal limits, so a case needs to name only the one it lowers.
struct TLimits {
    int32_t Elements = MaxNetworkElements;
    int64_t Work = MaxReductionWork;
    int64_t NearPairs = MaxNearPairs;
};

// Loads the sample into a plan and state of its own, so two calls share no results, then runs the
// analysis and the report with one progress callback that collects the status texts.
TOutcome Analyse(const char* sample, const TLimits& limits = {})
{
    TPlanDocument plan;
    LoadProject(plan, std::string(KVARSEL_EXAMPLES_DIR) + "/" + sample);
    TAnalys s;
    // The limits are part of the state and must be set before RunAnalysis starts counting against
    // them.
    s.ElementLimit = limits.Elements;
    s.ReductionWorkLimit = limits.Work;
    s.NearPairLimit = limits.NearPairs;
    TOutcome o;
    const TProgress progress = [&](const std::string& text) { o.Steps.push_back(text); };
    try {
        o.Strength = RunAnalysis(s, plan, false, &o.Targets, progress);
        o.Figures = PrepareReport(s, plan, ".", progress);
    } catch (const TAnalysisLimitError& e) {
        // Only a limit refusal becomes text. Other exceptions leave this function and fail the
        // test.
        o.Error = e.what();
    }
    return o;
}

class EnglishAnalysisTest : public testing::TestWithParam<const char*> {};

TEST_P(EnglishAnalysisTest, SameFiguresInOtherWords)
{
    const TOutcome russian = Analyse(GetParam());
    TOutcome english;
    {
        TEnglish language;
        english = Analyse(GetParam());
    }
    // The figures are dereferenced below, so a missing report has to stop the test here.
    ASSERT_TRUE(russian.Figures && english.Figures);
    EXPECT_EQ(english.Strength, russian.Strength);
    EXPECT_EQ(english.Targets, russian.Targets);
    EXPECT_EQ(english.Figures->Edit1, russian.Figures->Edit1);
    EXPECT_EQ(english.Figures->Edit2, russian.Figures->Edit2);
    EXPECT_EQ(english.Figures->Edit3, russian.Figures->Edit3);
    EXPECT_EQ(english.Figures->Edit4, russian.Figures->Edit4);
    // The loop indexes both lists by the English count, so unequal lengths must end the test
    // first.
    ASSERT_EQ(english.Steps.size(), russian.Steps.size());
    for (std::size_t i = 0; i < english.Steps.size(); ++i) {
        EXPECT_FALSE(HasCyrillic(english.Steps[i])) << english.Steps[i];
        // Catches a text left untranslated that happens to contain no Cyrillic letters.
        EXPECT_NE(english.Steps[i], russian.Steps[i]);
    }
    EXPECT_EQ(english.Steps.back(), "Preparing the report");
}

// Names go by position, so a sample added or moved needs this lambda changed too. The file names
// cannot serve, as test names allow no dots or hyphens.
INSTANTIATE_TEST_SUITE_P(Samples, EnglishAnalysisTest, testing::Values("room.skv", "two-rooms.skv"),
                         [](const auto& info) { return std::string(info.index ? "TwoRooms" : "Room"); });

// The name also becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
struct LimitCase {
    const char* name;
    TLimits limits;
    const char* text;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class EnglishLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(EnglishLimitTest, RefusalIsTold)
{
    TEnglish language;
    EXPECT_EQ(Analyse("room.skv", GetParam().limits).Error, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EnglishLimitTest,
    testing::Values(
        LimitCase{"Elements", {.Elements = 3}, "The plan is too complex to analyse: the network exceeded 3 elements"},
        LimitCase{
            "Work", {.Work = 1}, "The plan is too complex to analyse: the limit of transformation steps was exceeded"},
        LimitCase{
            "NearPairs", {.NearPairs = 0}, "The plan is too complex to analyse: too many elements next to each other"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
