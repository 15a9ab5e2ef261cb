// Texts kept in Russian in the data (the catalogue's model names, a new project's name) are shown
// in the interface language; what is stored stays as it was.
#include "core/English.h"

#include "detectors/Catalogue.h"
#include "shell/CatalogueTable.h"
#include "shell/ProjectParams.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string MotionName(uint16_t id)
{
    std::string name;
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0;
    uint8_t byte = 0;
    GetMoveDetAtID(id, name, 255, a, b, c, d, e, byte);
    return name;
}

std::string PerimeterName(uint16_t id)
{
    std::string name;
    int32_t a = 0, b = 0, c = 0, d = 0;
    uint8_t byte = 0;
    GetPerimAtID(id, name, 255, a, b, c, d, byte);
    return name;
}

std::string ShownInParameters()
{
    TProjectInfo project;
    InitProject(project);
    TAddParamState state;
    state.GetInfo(project);
    return state.Controls.ProjName;
}

struct ShownCase {
    const char* Name;
    std::function<std::string()> Shown;
    const char* Russian;
    const char* English;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.Name; }

class ShownTexts : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownTexts, FollowTheInterfaceLanguage)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(c.Shown(), c.Russian);
    TEnglish language;
    EXPECT_EQ(c.Shown(), c.English);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownTexts,
    testing::Values(
        ShownCase{"MotionModel", [] { return MotionName(1); }, "ДД-1 «Обзор-90»", "MD-1 “Survey 90”"},
        ShownCase{"PerimeterModel", [] { return PerimeterName(1); }, "ПО-1 «ИК-барьер 20»", "PS-1 “IR Barrier 20”"},
        ShownCase{"UnknownModel", [] { return MotionName(9); }, "Модель 9 отсутствует в каталоге",
                  "Model 9 is not in the catalogue"},
        ShownCase{"CatalogueDialogRow",
                  [] { return CatalogueTable(CatalogueFamily::Glass).Rows.at(0).Cells.at(1); }, "СБ-1 «Акустический»",
                  "GB-1 “Acoustic”"},
        ShownCase{"NewProjectInParameters", ShownInParameters, "Без имени", "Untitled"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every model has its English name.
TEST(ShownTexts, EveryModelNameIsTranslated)
{
    TEnglish language;
    for (const TCatalogueFamily& family : CatalogueFamilies())
        for (const TCatalogueModel& m : family.Models)
            EXPECT_FALSE(HasCyrillic(ShownModelName(m.Name))) << m.Name;
}

// OK on the name as shown keeps the stored one; a name typed over it is stored as typed.
TEST(ShownTexts, ParametersKeepTheStoredDefaultName)
{
    TEnglish language;
    TProjectInfo project;
    InitProject(project);
    TAddParamState state;
    state.GetInfo(project);
    state.PutInfo(project);
    EXPECT_EQ(project.Name, "Без имени");
    state.Controls.ProjName = "Warehouse";
    state.PutInfo(project);
    EXPECT_EQ(project.Name, "Warehouse");
}

} // namespace
