/*
 * Checks how the program's folders are worked out from the executable's path and which of them a
 * shipped file is taken from. The parameterized test builds a temporary install tree for each case
 * and compares the path found; the plain test checks fixed paths without touching the disk.
 */
#include "shell/ProgramFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An install tree: bin/ with the executable, share/kvarsel and the library folder beside it.
struct ShippedCase {
    const char* Name;
    bool InOwn;
    bool InData;
    // A tag rather than a path, as the temporary root is known only at run time; anything but
    // "data" counts as own.
    const char* Expected; // "own", "data"
};

class ShippedFileTest : public testing::TestWithParam<ShippedCase> {};

TEST_P(ShippedFileTest, BesideTheExecutableFirstThenTheInstallsDataFolder)
{
    const ShippedCase& c = GetParam();
    QTemporaryDir root;
    const TProgramFolders folders = ProgramFoldersFor(root.filePath("usr/bin/kvarsel"));
    // With both flags false neither folder is created, so the search also meets missing
    // directories.
    for (const auto& [present, folder] : {std::pair{c.InOwn, folders.Own}, std::pair{c.InData, folders.Data}}) {
        if (!present)
            continue;
        QDir().mkpath(folder);
        QFile f(QDir(folder).filePath("logo.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Whatever the current directory holds is never taken.
    const QString previous = QDir::currentPath();
    QDir().mkpath(root.filePath("cwd"));
    QFile(root.filePath("cwd/logo.bmp")).open(QIODevice::WriteOnly);
    QDir::setCurrent(root.filePath("cwd"));

    const QString found = ShippedFile(folders.DataSearch(), "logo.bmp");

    // The current directory belongs to the whole process, so it is put back before root deletes
    // the tree it points into.
    QDir::setCurrent(previous);
    const QString expected = std::string(c.Expected) == "data" ? folders.Data : folders.Own;
    EXPECT_EQ(found.toStdString(), QDir(expected).filePath("logo.bmp").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShippedFileTest,
                         testing::Values(ShippedCase{"BuildTree", true, false, "own"},
                                         ShippedCase{"Installed", false, true, "data"},
                                         ShippedCase{"BothOwnWins", true, true, "own"},
                                         // Missing everywhere: named where it was looked for first.
                                         ShippedCase{"Missing", false, false, "own"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgramFolders, InstallFoldersAreSiblingsOfBin)
{
    const TProgramFolders f = ProgramFoldersFor("/opt/k/bin/kvarsel");
    EXPECT_EQ(f.Own.toStdString(), "/opt/k/bin");
    EXPECT_EQ(f.Data.toStdString(), "/opt/k/share/kvarsel");
    // Only the two ends are fixed: /opt/k/lib/kvarsel and /opt/k/lib64/kvarsel would both pass.
    EXPECT_TRUE(f.Library.startsWith("/opt/k/lib")) << f.Library.toStdString();
    EXPECT_TRUE(f.Library.endsWith("/kvarsel")) << f.Library.toStdString();
    EXPECT_EQ(f.LibrarySearch(), (QStringList{"/opt/k/bin", f.Library}));
}

} // namespace
