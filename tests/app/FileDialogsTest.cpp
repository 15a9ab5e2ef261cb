// File dialog filters in Qt's form and the default extension of a typed name.
#include "FileFilter.h"

#include <QtTest>

class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void filterInQtForm_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("project files") << "Sekvor|*.SKV" << "Sekvor (*.SKV *.skv)";
        QTest::newRow("two entries, mixed case")
            << "Sekvor|*.SKV|Все|*.*;*.Bak" << "Sekvor (*.SKV *.skv);;Все (*.* *.Bak *.BAK *.bak)";
    }

    void filterInQtForm()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(QtFileFilter(filter), qt);
    }

    void defaultExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("result");
        QTest::newRow("appended") << "/tmp/plan" << "SKV" << "/tmp/plan.SKV";
        QTest::newRow("kept") << "/tmp/plan.skv" << "SKV" << "/tmp/plan.skv";
        QTest::newRow("dot in a folder only") << "/tmp/a.b/plan" << "skv" << "/tmp/a.b/plan.skv";
        QTest::newRow("other extension kept") << "/tmp/plan.old" << "SKV" << "/tmp/plan.old";
    }

    void defaultExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QFETCH(QString, result);
        QCOMPARE(WithDefaultExtension(name, ext), result);
    }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
