/*
 * Checks the command-line front end in two ways. The catalogue and usage tests start the built
 * program and look at its exit status and output streams. The failure test calls RunCli in this
 * process with a table of one command, whose behaviour is set through a shared variable before
 * each call, to see how exceptions become messages and exit codes. There, errors while a command
 * runs give status 1 and wrong usage gives 2.
 */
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

TEST(CliCatalogue, PrintsEveryModelWithItsFields)
{
    const CliRun run = RunBinary({"catalogue"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(run.Out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Out.toStdString();
    // QJsonObject::keys returns the names sorted, so this checks which families are present, not
    // the order they were printed in.
    EXPECT_EQ(root.keys(), (QStringList{"glass", "motion", "perimeter"}));

    for (const TCatalogueFamily& family : CatalogueFamilies()) {
        SCOPED_TRACE(family.Key);
        const QJsonArray models = root[family.Key].toArray();
        ASSERT_EQ(models.size(), qsizetype(family.Models.size()));
        for (std::size_t i = 0; i < family.Models.size(); ++i) {
            const QJsonObject o = models[qsizetype(i)].toObject();
            const TCatalogueModel& m = family.Models[i];
            // ID and Name plus one entry per figure, so an extra key would be noticed. A motion
            // model has five figures and so seven entries.
            EXPECT_EQ(o.size(), qsizetype(2 + family.Figures.size()));
            EXPECT_EQ(o["ID"].toInt(), m.ID);
            EXPECT_EQ(o["Name"].toString().toStdString(), m.Name);
            for (std::size_t k = 0; k < family.Figures.size(); ++k)
                EXPECT_EQ(o[family.Figures[k].Key].toInt(), m.Figures[k]) << family.Figures[k].Key;
        }
    }
    // The names the catalogue has always been printed with.
    EXPECT_EQ(root["motion"][0].toObject(), (QJsonObject{{"ID", 1}, {"Name", "ДД-1 «Обзор-90»"}, {"Corn_rev", 90},
                                                         {"Rad_Rev", 12}, {"Ver_I", 90}, {"Ver_N", 5}, {"Price", 1200}}));
    EXPECT_EQ(root["perimeter"][0].toObject(), (QJsonObject{{"ID", 1}, {"Name", "ПО-1 «ИК-барьер 20»"}, {"Distance", 20},
                                                            {"Ver_I", 90}, {"Ver_N", 5}, {"Price", 4000}}));
    EXPECT_EQ(root["glass"][0].toObject(),
              (QJsonObject{{"ID", 1}, {"Name", "СБ-1 «Акустический»"}, {"Ver_I", 90}, {"Ver_N", 3}, {"Price", 800}}));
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
    // Help that was asked for goes to standard output with status 0, whereas a call with no
    // command prints usage to standard error with status 2.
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

// RunFailing is a plain function with a fixed signature and can capture nothing, so the failure to
// raise reaches it through this variable. It must be set before each RunCli call; calling an empty
// std::function would throw std::bad_function_call instead.
std::function<void()> CurrentFailure;

int RunFailing(const TCliArgs&, std::ostream& out)
{
    // Output has already begun when the failure strikes; err is compared whole, so this text must
    // not turn up there.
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
