// File dialog filters in Qt's form and the extension the chosen filter gives a typed name.
#include "FileFilter.h"

#include <QtTest>

// Checks, from tables of strings, how a "name|masks" filter is turned into Qt's form and how a
// typed name is completed from the chosen filter entry. No dialog is opened, so the paths in the
// tables need not exist.
class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void filterInQtForm_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("project files") << "Sekvor|*.SKV" << "Sekvor (*.SKV *.skv)";
        // A mask is followed by its spellings in capitals and in small letters, leaving out
        // repeats: *.Bak gives three masks, *.SKV two, and *.* stays single.
        QTest::newRow("two entries, mixed case")
            << "Sekvor|*.SKV|Все|*.*;*.Bak" << "Sekvor (*.SKV *.skv);;Все (*.* *.Bak *.BAK *.bak)";
    }

    void filterInQtForm()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(QtFileFilter(filter), qt);
    }

    // The chosen entry decides: a typed name gets its extension unless it already has one the
    // entry takes.
    void nameForFilter_data()
    {
        QTest::addColumn<QString>("filter");
        // Counted from 0 in the filter; -1 means that no entry was chosen.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        const QString plan = "PNG|*.PNG|SVG|*.SVG", project = "Sekvor|*.SKV";
        QTest::newRow("PNG, bare name") << plan << 0 << "png" << "/tmp/plan1" << "/tmp/plan1.png";
        // The entry outweighs the default extension: ext is "png", yet the name gets .svg.
        QTest::newRow("SVG, bare name") << plan << 1 << "png" << "/tmp/plan1" << "/tmp/plan1.svg";
        QTest::newRow("SVG, its extension") << plan << 1 << "png" << "/tmp/plan1.svg" << "/tmp/plan1.svg";
        QTest::newRow("SVG, its extension in capitals") << plan << 1 << "png" << "/tmp/plan1.SVG" << "/tmp/plan1.SVG";
        // A foreign extension is kept as part of the name and the entry's own is added after it.
        QTest::newRow("SVG, the other entry's extension") << plan << 1 << "png" << "/tmp/plan1.png" << "/tmp/plan1.png.svg";
        QTest::newRow("PNG, the other entry's extension") << plan << 0 << "png" << "/tmp/plan1.svg" << "/tmp/plan1.svg.png";
        // Only a dot in the last part of the path counts as the start of an extension.
        QTest::newRow("SVG, a dot in the folder") << plan << 1 << "png" << "/tmp/a.b/plan" << "/tmp/a.b/plan.svg";
        // The added extension is in capitals here, as ext is; in the plan rows both are in small
        // letters.
        QTest::newRow("project, bare name") << project << 0 << "SKV" << "/tmp/plan" << "/tmp/plan.SKV";
        QTest::newRow("project, its extension") << project << 0 << "SKV" << "/tmp/plan.skv" << "/tmp/plan.skv";
        QTest::newRow("project, another extension") << project << 0 << "SKV" << "/tmp/plan.old" << "/tmp/plan.old.SKV";
        // The mask *.* takes a name without an extension, so nothing is added.
        QTest::newRow("any file") << "Все|*.*" << 0 << "" << "/tmp/plan" << "/tmp/plan";
        // Without an entry the name stays as typed, even though a default extension is given.
        QTest::newRow("no entry chosen") << plan << -1 << "png" << "/tmp/plan" << "/tmp/plan";
    }

    void nameForFilter()
    {
        QFETCH(QString, filter);
        QFETCH(int, entry);
        QFETCH(QString, ext);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QCOMPARE(NameForFilter(name, filter, entry, ext), result);
    }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
