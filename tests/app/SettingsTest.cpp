// The settings file: installed from the shipped default only when missing, always writable; the
// placement stores keep one window each in their own section.
#include "shell/InterfaceLanguage.h"
#include "shell/Settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Opening with WriteOnly truncates, so each call sets the whole content. The folder must already
// exist, because opening a file does not create it. On failure QVERIFY returns from this helper
// alone; the test is marked failed but carries on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that is missing or cannot be opened reads as an empty array, just as an empty file does,
// so existence has to be checked separately.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot with the suffix _data fills the
// table for its namesake, which then runs once per row.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void installsOnlyWhenMissing_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<QByteArray>("present"); // the settings file already there; empty: none
        QTest::addColumn<QByteArray>("result");  // its content afterwards; empty: no file
        QTest::newRow("missing: copied") << true << QByteArray() << QByteArray("[MainForm]\nLeft=1\n");
        QTest::newRow("present: left alone") << true << QByteArray("[MainForm]\nLeft=9\n") << QByteArray("[MainForm]\nLeft=9\n");
        QTest::newRow("no default: nothing") << false << QByteArray() << QByteArray();
    }

    void installsOnlyWhenMissing()
    {
        QFETCH(bool, sourceExists);
        QFETCH(QByteArray, present);
        QFETCH(QByteArray, result);
        QTemporaryDir tmp;
        const QString source = tmp.filePath("kvarsel.ini");
        // The default is made read-only after it is written, so an installed file that merely took
        // over its permissions would fail the WriteOwner check at the end.
        if (sourceExists) {
            writeFile(source, "[MainForm]\nLeft=1\n");
            QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadGroup); // read-only copies stay read-only
        }
        const QString folder = tmp.filePath("config/kvarsel"); // created on the way
        // The file already there is read-only too, so the second row asks for two things at once:
        // content still Left=9, not the default's Left=1, and write permission added.
        if (!present.isEmpty()) {
            QDir().mkpath(folder);
            writeFile(folder + "/vornak.ini", present);
            QFile::setPermissions(folder + "/vornak.ini", QFile::ReadOwner);
        }

        const QString target = InstallSettingsFile(source, folder);

        // Path and folder are expected in all three rows, even when there is no default to copy
        // and so no file at the path.
        QCOMPARE(target, folder + "/vornak.ini");
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QFileInfo::exists(target), !result.isEmpty());
        if (!result.isEmpty()) {
            QCOMPARE(readFile(target), result);
            QVERIFY(QFile::permissions(target) & QFile::WriteOwner);
        }
    }

    void settingsSourceIsNamedLikeTheExecutable()
    {
        QCOMPARE(SettingsSourceFor("/opt/k/bin/kvarsel"), QString("/opt/k/bin/kvarsel.ini"));
    }

    void placementKeepsOneWindowPerSection()
    {
        QTemporaryDir tmp;
        const QString file = tmp.filePath("vornak.ini");
        const TFormPlacement main(file, "MainForm");
        const TFormPlacement canvas(file, "ShowFormPosition");
        QVERIFY(!main.Restore()); // nothing stored yet

        // Both stores write to one file, and reading back after both saves shows that the second
        // did not disturb the first. The negative Left of -5 must survive as a valid position.
        main.Save({10, 20, 647, 452});
        canvas.Save({-5, 0, 280, 214});
        QCOMPARE(main.Restore(), std::optional<TWindowRect>(TWindowRect{10, 20, 647, 452}));
        QCOMPARE(canvas.Restore(), std::optional<TWindowRect>(TWindowRect{-5, 0, 280, 214}));
        QVERIFY(!TFormPlacement(file, "SelectFormPosition").Restore());
        QVERIFY(readFile(file).contains("[ShowFormPosition]"));

        // An inactive store neither restores nor writes.
        const TFormPlacement inactive;
        inactive.Save({1, 2, 3, 4});
        QVERIFY(!inactive.Restore());
    }

    void placementIgnoresAnIncompleteOrEmptySection()
    {
        QTemporaryDir tmp;
        const QString file = tmp.filePath("vornak.ini");
        // The first section has all four keys but a width of 0, the second has only Left. Either
        // is enough for Restore to give nothing rather than a partly filled rectangle.
        writeFile(file, "[MainForm]\nLeft=3\nTop=4\nWidth=0\nHeight=100\n[ShowFormPosition]\nLeft=1\n");
        QVERIFY(!TFormPlacement(file, "MainForm").Restore());
        QVERIFY(!TFormPlacement(file, "ShowFormPosition").Restore());
    }

    // What the file says decides the language; anything else follows the system's locale.
    void languageIsReadFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // the settings file; empty: no file
        QTest::addColumn<QString>("onEnglishSystem");
        QTest::addColumn<QString>("onRussianSystem");
        QTest::newRow("English") << QByteArray("[Interface]\nLanguage=en\n") << "en" << "en";
        QTest::newRow("Russian") << QByteArray("[Interface]\nLanguage=ru\n") << "ru" << "ru";
        QTest::newRow("unknown value") << QByteArray("[Interface]\nLanguage=de\n") << "en" << "ru";
        QTest::newRow("empty value") << QByteArray("[Interface]\nLanguage=\n") << "en" << "ru";
        QTest::newRow("other section") << QByteArray("[MainForm]\nLanguage=en\n") << "en" << "ru";
        QTest::newRow("no file") << QByteArray() << "en" << "ru";
    }

    void languageIsReadFromTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, onEnglishSystem);
        QFETCH(QString, onRussianSystem);
        QTemporaryDir tmp;
        const QString file = tmp.filePath("vornak.ini");
        if (!content.isEmpty())
            writeFile(file, content);
        // The setting is read once and then resolved against two locales passed in explicitly, so
        // the result does not depend on the machine's own locale. With Language=de, for example,
        // the same setting gives en for the English locale and ru for the Russian one.
        const QString setting = InterfaceLanguageSetting(file);
        QCOMPARE(InterfaceLanguageFor(setting, QLocale(QLocale::English, QLocale::UnitedStates)), onEnglishSystem);
        QCOMPARE(InterfaceLanguageFor(setting, QLocale(QLocale::Russian, QLocale::Russia)), onRussianSystem);
    }

    // A choice saved is the choice read at the next start; the window placements stay.
    void languageRoundTrips_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("system, then English") << "" << "en";
        QTest::newRow("English, then Russian") << "en" << "ru";
        QTest::newRow("Russian, then system") << "ru" << "";
    }

    void languageRoundTrips()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTemporaryDir tmp;
        const QString file = tmp.filePath("vornak.ini");
        writeFile(file, "[MainForm]\nLeft=1\nTop=2\nWidth=300\nHeight=200\n");
        // Both saves go to the same file, so the second has to replace or remove what the first
        // wrote. An empty choice must leave no Language key at all, which is why the raw file is
        // searched besides reading the setting back.
        for (const QString& language : {first, second}) {
            SaveInterfaceLanguageSetting(file, language);
            QCOMPARE(InterfaceLanguageSetting(file), language);
            QCOMPARE(readFile(file).contains("Language="), !language.isEmpty());
        }
        QCOMPARE(TFormPlacement(file, "MainForm").Restore(), std::optional<TWindowRect>(TWindowRect{1, 2, 300, 200}));
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
