#include "Cli.h"
#include "CliRun.h"

#include "detectors/Catalogue.h"
#include "platform/Errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>

namespace {

template <class Model>
void ExpectModels(const QJsonValue& json, const std::vector<Model>& models,
                  const std::function<void(const QJsonObject&, const Model&)>& expectFields)
{
    const QJsonArray array = json.toArray();
    ASSERT_EQ(array.size(), static_cast<qsizetype>(models.size()));
    for (std::size_t i = 0; i < models.size(); ++i) {
        const QJsonObject o = array[static_cast<qsizetype>(i)].toObject();
        EXPECT_EQ(o["ID"].toInt(), models[i].ID);
        EXPECT_EQ(o["Name"].toString().toStdString(), models[i].Name);
        expectFields(o, models[i]);
    }
}

TEST(CliCatalogue, PrintsEveryModelWithItsFields)
{
    const CliRun run = RunBinary({"catalogue"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(run.Out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Out.toStdString();
    EXPECT_EQ(root.keys(), (QStringList{"glass", "motion", "perimeter"}));

    ExpectModels<TMoveDetModel>(root["motion"], MotionDetectorModels(), [](const QJsonObject& o, const auto& m) {
        EXPECT_EQ(o["Corn_rev"].toInt(), m.Corn_rev);
        EXPECT_EQ(o["Rad_Rev"].toInt(), m.Rad_Rev);
        EXPECT_EQ(o["Ver_I"].toInt(), m.Ver_I);
        EXPECT_EQ(o["Ver_N"].toInt(), m.Ver_N);
        EXPECT_EQ(o["Price"].toInt(), m.Price);
    });
    ExpectModels<TPerimModel>(root["perimeter"], PerimeterModels(), [](const QJsonObject& o, const auto& m) {
        EXPECT_EQ(o["Distance"].toInt(), m.Distance);
        EXPECT_EQ(o["Ver_I"].toInt(), m.Ver_I);
        EXPECT_EQ(o["Ver_N"].toInt(), m.Ver_N);
        EXPECT_EQ(o["Price"].toInt(), m.Price);
    });
    ExpectModels<TGlassDetModel>(root["glass"], GlassDetectorModels(), [](const QJsonObject& o, const auto& m) {
        EXPECT_EQ(o["Ver_I"].toInt(), m.Ver_I);
        EXPECT_EQ(o["Ver_N"].toInt(), m.Ver_N);
        EXPECT_EQ(o["Price"].toInt(), m.Price);
    });
}

struct UsageCase {
    QStringList Args;
    const char* ErrStart;
};

TEST(CliUsage, WrongCallsPrintAUsageLineAndExitWithTwo)
{
    const UsageCase cases[] = {
        {{}, "Usage: kvarsel-cli <command>"},
        {{"nonsense"}, "kvarsel-cli: unknown command 'nonsense'\nUsage: kvarsel-cli <command>"},
        {{"catalogue", "extra"}, "kvarsel-cli catalogue: too many arguments\nUsage: kvarsel-cli catalogue\n"},
    };
    for (const UsageCase& c : cases) {
        const CliRun run = RunBinary(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.startsWith(c.ErrStart)) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
    }
    const CliRun help = RunBinary({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains("  catalogue "));
}

// Failures inside a command, through a table of one command that fails as told.
struct FailureCase {
    const char* Name;
    std::function<void()> Fail;
    int Status;
    const char* Err;
};

std::function<void()> CurrentFailure;

int RunFailing(const TCliArgs&, std::ostream& out)
{
    out << "partial";
    CurrentFailure();
    return 0;
}

TEST(CliFailures, ErrorTextsGoToStandardErrorWithTheirStatus)
{
    const std::vector<TCliCommand> table = {{"fail", "<file.skv>", "fails", &RunFailing}};
    const FailureCase cases[] = {
        {"IoError", [] { throw rt::IoError(rt::FileNotFoundText); }, 1, "File not found\n"},
        {"RangeError", [] { throw rt::RangeError(); }, 1, "Range check error\n"},
        {"StdException", [] { throw std::bad_alloc(); }, 1, "std::bad_alloc\n"},
        {"UsageWithText",
         [] { RequireArgCount({}, 1, 1); },
         2,
         "kvarsel-cli fail: too few arguments\nUsage: kvarsel-cli fail <file.skv>\n"},
        {"Success", [] {}, 0, ""},
    };
    for (const FailureCase& c : cases) {
        CurrentFailure = c.Fail;
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(table, {"kvarsel-cli", "fail", "x.skv"}, out, err), c.Status) << c.Name;
        EXPECT_EQ(err.str(), c.Err) << c.Name;
    }
}

} // namespace
