// The project file does not depend on the interface language: a plan saved in English is the
// same file as in Russian, and opens the same in either.
#include "ProjectFiles.h"
#include "core/English.h"

#include "project/ExamplePlans.h"
#include "project/PlanBuilder.h"
#include "project/PlanFile.h"

#include <gtest/gtest.h>

namespace {

class SaveLanguageTest : public testing::TestWithParam<TExamplePlan> {
protected:
    ScratchDir Dir;

    std::string Save(const TPlan& plan, const char* name)
    {
        TPlanDocument document;
        PutPlan(document, plan);
        const std::string path = Dir.path(name);
        SaveProject(document, path);
        return path;
    }
};

// The status-line texts of all elements, in list order.
std::string Descriptions(const TPlanDocument& document)
{
    std::string all;
    ForEachListOrderB(document,
                      [&](const auto& list) { list.ForEach([&](const auto& e) { all += e.Description + "\n"; }); });
    return all;
}

TEST_P(SaveLanguageTest, FileIsTheSameInBothLanguages)
{
    const TPlan plan = GetParam().Build();
    const std::string russian = Save(plan, "russian.skv");
    std::string english, resaved;
    std::string russianTexts, englishTexts;
    {
        TEnglish language;
        english = Save(plan, "english.skv");
        TPlanDocument opened;
        LoadProject(opened, english);
        englishTexts = Descriptions(opened);
        resaved = Dir.path("resaved.skv");
        SaveProject(opened, resaved);
    }
    TPlanDocument opened;
    LoadProject(opened, english);
    russianTexts = Descriptions(opened);

    EXPECT_EQ(ReadAll(english), ReadAll(russian));
    EXPECT_EQ(ReadAll(resaved), ReadAll(russian));
    EXPECT_EQ(opened.Project.Name, plan.Project.Name);
    // The texts shown for the elements follow the language, not the file.
    EXPECT_TRUE(russianTexts.empty() || englishTexts != russianTexts);
    EXPECT_FALSE(HasCyrillic(WithoutModelNames(QString::fromStdString(englishTexts)))) << englishTexts;
}

INSTANTIATE_TEST_SUITE_P(Samples, SaveLanguageTest, testing::ValuesIn(ExamplePlans()), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.Name))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
});

} // namespace
