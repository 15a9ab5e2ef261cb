// The language the program speaks, and Qt's standard dialogs following it.
#include "document/ProjectInfo.h"
#include "editor/SForm.h"
#include "model/ElementKinds.h"
#include "shell/InterfaceLanguage.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Checks the choice of language from the setting and the system locale, then the texts that follow
// it: the program's own, and the buttons of Qt's message boxes. One translation object is switched
// by calling Install again. Texts are looked up after each Install, so the order of the calls
// decides what each check sees.
class InterfaceLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsSettingThenSystem_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("system English") << "" << "en_GB" << "en";
        QTest::newRow("system Russian") << "" << "ru_RU" << "ru";
        // "auto" counts as no setting, like the empty one, and a system language that is neither
        // English nor Russian gives Russian.
        QTest::newRow("system German falls back to Russian") << "auto" << "de_DE" << "ru";
        QTest::newRow("C locale") << "" << "C" << "ru";
        QTest::newRow("setting over English system") << "ru" << "en_US" << "ru";
        QTest::newRow("setting over Russian system") << "en" << "ru_RU" << "en";
        // An unknown setting is passed over and does not lead to Russian by itself: the English
        // system still decides.
        QTest::newRow("unknown setting follows system") << "fr" << "en_US" << "en";
    }
    void languageFollowsSettingThenSystem()
    {
        QFETCH(QString, setting);
        QFETCH(QString, system);
        QFETCH(QString, language);
        QCOMPARE(InterfaceLanguageFor(setting, QLocale(system)), language);
    }

    // The program's own catalogues come from the resources, the window's and the plan's alike.
    void programTextsFollowTheLanguage()
    {
        TInterfaceTranslation language;
        QVERIFY(language.Install(LanguageEnglish));
        // The Russian source text is the key of the lookup, within the context "Palette".
        QCOMPARE(QCoreApplication::translate("Palette", SelectFormCaption), QString("Palette"));
        QCOMPARE(ElementName(kindDoor, 2), std::string("Door (gate) 2"));
        // A new project's name is shown translated but kept as the file has it; a name the user
        // gave is shown as given.
        TProjectInfo project;
        InitProject(project);
        QCOMPARE(ShownProjectName(project), std::string("Untitled"));
        QCOMPARE(project.Name, std::string(DefaultProjectName));
        project.Name = "Склад";
        QCOMPARE(ShownProjectName(project), std::string("Склад"));
        // The second Install replaces the first: the same two lookups now give Russian.
        QVERIFY(language.Install(LanguageRussian));
        QCOMPARE(QCoreApplication::translate("Palette", SelectFormCaption), QString("Палитра"));
        QCOMPARE(ElementName(kindDoor, 2), std::string("Дверь (ворота) 2"));
    }

    void standardButtonsFollowTheLanguage()
    {
        {
            // Lives in an inner block so that it is gone before the last message box is built.
            TInterfaceTranslation russian;
            QVERIFY(russian.Install(LanguageRussian));
            QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Open | QMessageBox::Save | QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Отмена"));
            QCOMPARE(box.button(QMessageBox::Open)->text(), QString("Открыть"));
            QCOMPARE(box.button(QMessageBox::Save)->text(), QString("Сохранить"));
            QVERIFY(russian.Install(LanguageEnglish));
            // A new box is built after the switch, so its button is labelled in the language now
            // installed.
            QMessageBox english(QMessageBox::Question, "", "", QMessageBox::Cancel);
            QCOMPARE(english.button(QMessageBox::Cancel)->text(), QString("Cancel"));
        }
        // With the translation object destroyed the button is still labelled, in Qt's built-in
        // English.
        QMessageBox after(QMessageBox::Question, "", "", QMessageBox::Cancel);
        QCOMPARE(after.button(QMessageBox::Cancel)->text(), QString("Cancel"));
    }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "InterfaceLanguageTest.moc"
