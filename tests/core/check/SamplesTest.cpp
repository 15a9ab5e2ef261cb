// The sample plans, as built and as shipped in files, have nothing to find.
#include "core/check/CheckPlans.h"

#include "check/ElementNames.h"
#include "check/PlanCheck.h"
#include "project/ExamplePlans.h"
#include "project/PlanFile.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Puts each text on a line of its own. A finding adds at least a line break, so comparing with an
// empty string fails for any finding, and the failure prints what was found.
std::string Texts(const std::vector<TFinding>& findings)
{
    std::string all;
    for (const TFinding& f : findings)
        all += f.Text + "\n";
    return all;
}

TEST(SamplePlans, BuiltSamplesAreClean)
{
    for (const TExamplePlan& sample : ExamplePlans()) {
        const auto document = DocumentOf(sample.Build());
        EXPECT_EQ(Texts(CheckPlan(*document)), "") << sample.Name;
    }
    for (const int rooms : {1, 2, 5, 16}) {
        const auto document = DocumentOf(OfficePlan(rooms));
        EXPECT_EQ(Texts(CheckPlan(*document)), "") << rooms << " rooms";
    }
}

TEST(SamplePlans, SampleFilesAreClean)
{
    const QStringList files = QDir(KVARSEL_EXAMPLES_DIR).entryList({"*.skv"}, QDir::Files, QDir::Name);
    // With a wrong or empty folder the loop below would run zero times and the test would pass
    // without reading a plan.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        // A new document for each file, so that no element of one sample can count in the next.
        TPlanDocument document;
        LoadProject(document, std::string(KVARSEL_EXAMPLES_DIR) + "/" + name.toStdString());
        EXPECT_EQ(Texts(CheckPlan(document)), "") << name.toStdString();
    }
}

} // namespace
