// The fast engine against the plain one: the same networks at every stage, the same figures,
// marks and report, the same status texts, and the same errors, on the sample files, seeded
// random plans and office floors.
#include "EngineOutcome.h"
#include "RandomPlans.h"

#include "project/PlanFile.h"
#include "project/ExamplePlans.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr TNetworkStage Stages[] = {TNetworkStage::Import, TNetworkStage::Touching, TNetworkStage::Crossing,
                                    TNetworkStage::Join};

std::string ElementsAfter(TNetworkStage stage)
{
    TAnalys s;
    BuildNetwork(s, Plan(), stage);
    std::ostringstream os;
    WriteElements(os, s.Elements);
    return os.str();
}

class EngineDifferentialTest : public PlanAnalysisTest {
protected:
    // The plan in the lists, through every engine; the fast one with its targets one after
    // another and side by side.
    void ExpectSameOutcomes(const std::string& what)
    {
        SCOPED_TRACE(what);
        for (const TNetworkStage stage : Stages)
            ASSERT_EQ(NetworkOutcome(stage, TAnalysisEngine::Fast), NetworkOutcome(stage, TAnalysisEngine::Plain))
                << "stage " << static_cast<int>(stage);
        const std::string plain = AnalysisOutcome(TAnalysisEngine::Plain);
        ASSERT_EQ(AnalysisOutcome(TAnalysisEngine::Indexed), plain);
        ASSERT_EQ(AnalysisOutcome(TAnalysisEngine::Fast, 1), plain);
        ASSERT_EQ(AnalysisOutcome(TAnalysisEngine::Fast, 2), plain);
    }
};

} // namespace

TEST_F(EngineDifferentialTest, SampleFiles)
{
    const QStringList files = QDir(KVARSEL_EXAMPLES_DIR).entryList({"*.skv"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        ReplacePlan(std::make_unique<TPlanDocument>());
        LoadProject(Plan(), std::string(KVARSEL_EXAMPLES_DIR) + "/" + name.toStdString());
        ExpectSameOutcomes(name.toStdString());
    }
}

TEST_F(EngineDifferentialTest, OfficeFloors)
{
    for (const int rooms : {1, 2, 3, 4, 5, 6, 7, 9, 12, 16}) {
        PutPlan(Plan(), OfficePlan(rooms));
        ExpectSameOutcomes(std::to_string(rooms) + " rooms");
    }
}

// Floors too large for the plain engine: the fast one against the one that scans every element
// in every pass, with one thread and with three (more threads than cores).
TEST_F(EngineDifferentialTest, LargerOfficeFloorsAgainstIndexed)
{
    for (const int rooms : {25, 40}) {
        SCOPED_TRACE(std::to_string(rooms) + " rooms");
        PutPlan(Plan(), OfficePlan(rooms));
        const std::string indexed = AnalysisOutcome(TAnalysisEngine::Indexed);
        EXPECT_EQ(AnalysisOutcome(TAnalysisEngine::Fast, 1), indexed);
        EXPECT_EQ(AnalysisOutcome(TAnalysisEngine::Fast, 3), indexed);
    }
}

// Side by side, a target goes on from a copy of a run shared with the others. In this plan a
// target parts from it where the rest of the first pass changes nothing: unless its run counts
// the changes made before, it skips the second pass and its work count falls short.
TEST_F(EngineDifferentialTest, TargetPartsWhereItsFirstPassHasNoChangesLeft)
{
    PutPlan(Plan(), TRandomPlan(1210).Build());
    ExpectSameOutcomes("seed 1210");
}

TEST_F(EngineDifferentialTest, SeededRandomPlans)
{
    int split = 0, crossed = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        PutPlan(Plan(), TRandomPlan(seed).Build());
        ExpectSameOutcomes("seed " + std::to_string(seed));
        const std::string imported = ElementsAfter(TNetworkStage::Import);
        const std::string touched = ElementsAfter(TNetworkStage::Touching);
        split += touched != imported;
        crossed += ElementsAfter(TNetworkStage::Crossing) != touched;
    }
    // The plans must keep exercising both splitting stages.
    EXPECT_GT(split, 200);
    EXPECT_GT(crossed, 150);
}

// Coordinates that overflow the checked products: both engines stop with the same error, at
// the same point of the same stage.
TEST_F(EngineDifferentialTest, OverflowingPlan)
{
    TPlan p;
    p.Strip(kindWall, {40, 40}, {400, 40});
    p.Strip(kindWall, {200, 20}, {200, 300});
    p.Strip(kindWall, {60000, 40}, {60400, 40});
    p.Box(kindProtectedObject, {100, 100});
    PutPlan(Plan(), p);
    EXPECT_NE(NetworkOutcome(TNetworkStage::Touching, TAnalysisEngine::Plain).find("error: Integer overflow"),
              std::string::npos);
    ExpectSameOutcomes("far wall");
}
