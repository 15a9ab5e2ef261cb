// The Help command loads the library from the given folder only, calls "Help", and unloads it.
#include "ScriptedUi.h"
#include "shell/Help.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

// Runs the help command on folders with a good library, a library lacking the export, or none, and
// judges the result by its traces. This environment variable holds "1" after one call of Help and
// reads as empty when unset, which is what the rows without a call expect. It must be cleared
// before each run, because it outlives the row that set it. The process's memory map tells whether
// a library is still loaded.
QString helpCalls() { return qEnvironmentVariable("KVARSEL_HELP_CALLS"); }

// Linux lists the files mapped into the process in /proc/self/maps, loaded libraries among them by
// full path, so the folder is made absolute before the search. The result is also false when the
// list cannot be opened.
bool mapped(const QString& folder)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QDir(folder).absolutePath().toUtf8());
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void callsHelpOfTheLibraryInTheFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("currentDir");
        QTest::addColumn<QString>("calls");
        QTest::newRow("library with Help") << HELP_CALLED_DIR << "" << "1";
        QTest::newRow("no library") << "empty" << "" << "";
        QTest::newRow("library without Help") << HELP_NOEXPORT_DIR << "" << "";
        QTest::newRow("not from the current directory") << "empty" << HELP_CALLED_DIR << "";
    }

    void callsHelpOfTheLibraryInTheFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, currentDir);
        QFETCH(QString, calls);
        QTemporaryDir empty;
        // The table cannot name a folder that is created afresh for each row, so "empty" stands in
        // for it until here.
        if (folder == "empty")
            folder = empty.path();
        const QString previousDir = QDir::currentPath();
        // Puts a working library in the current directory while the given folder has none, so a
        // search that went by the current directory would show as a call.
        if (!currentDir.isEmpty())
            QDir::setCurrent(currentDir);
        qunsetenv("KVARSEL_HELP_CALLS");
        ScriptedUi ui;

        RunHelpLibrary(folder);

        // Restored before the checks, since a failed check returns at once and would leave the
        // next rows in the wrong directory.
        QDir::setCurrent(previousDir);
        QCOMPARE(helpCalls(), calls);
        // A missing library and a missing export both end quietly, without a message.
        QVERIFY(ui.Errors.empty());
        QVERIFY(!mapped(HELP_CALLED_DIR)); // unloaded again
        QVERIFY(!mapped(HELP_NOEXPORT_DIR));
    }

    // The program's own folder, then the install's library folder: the first that holds the
    // library is the one loaded, even when it lacks the export.
    void takesTheFirstFolderHoldingTheLibrary_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("calls");
        QTest::newRow("installed: library folder") << "empty" << HELP_CALLED_DIR << "1";
        QTest::newRow("build tree: own folder") << HELP_CALLED_DIR << "empty" << "1";
        QTest::newRow("own folder wins") << HELP_NOEXPORT_DIR << HELP_CALLED_DIR << "";
        QTest::newRow("in neither") << "empty" << "empty" << "";
    }

    void takesTheFirstFolderHoldingTheLibrary()
    {
        QFETCH(QString, own);
        QFETCH(QString, library);
        QFETCH(QString, calls);
        QTemporaryDir empty;
        // Both names may be "empty"; they then point to the same temporary folder.
        for (QString* folder : {&own, &library})
            if (*folder == "empty")
                *folder = empty.path();
        qunsetenv("KVARSEL_HELP_CALLS");
        ScriptedUi ui;

        // The order of the list is the order of the search, the program's own folder first.
        RunHelpLibraryFrom({own, library});

        QCOMPARE(helpCalls(), calls);
        QVERIFY(ui.Errors.empty());
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
