// The whole window in each interface language: in English no Cyrillic is left in the menus, the
// tool bars or the palette (every page, shown or not); in Russian the usual captions are there.
// The choice in the menu is kept for the next start.
#include "ProgramFixture.h"
#include "core/Cyrillic.h"
#include "shell/InterfaceLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace {

struct TShown {
    QString Where;
    QString Text;
};

// Every menu item's text and tip, submenus included.
void collectActions(const QList<QAction*>& actions, const QString& path, QList<TShown>& out)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString where = path + " > " + action->text();
        out << TShown{where, action->text()} << TShown{where + " (tip)", action->toolTip()};
        if (QMenu* menu = action->menu()) {
            out << TShown{where + " (title)", menu->title()};
            collectActions(menu->actions(), where, out);
        }
    }
}

// Every text a widget and its descendants show: titles, tips, button and label texts, group
// titles, tab names and list items. Values in edit fields are data, not interface.
void collectWidgets(QWidget* root, QList<TShown>& out)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QString where = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
        out << TShown{where + " (title)", w->windowTitle()} << TShown{where + " (tip)", w->toolTip()};
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            out << TShown{where, button->text()};
        if (auto* label = qobject_cast<QLabel*>(w))
            out << TShown{where, label->text()};
        if (auto* group = qobject_cast<QGroupBox*>(w))
            out << TShown{where, group->title()};
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                out << TShown{QString("%1 item %2").arg(where).arg(i), combo->itemText(i)};
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out << TShown{QString("%1 tab %2").arg(where).arg(i), tabs->tabText(i)};
    }
}

QList<TShown> shownTexts(const Program& p)
{
    QList<TShown> out;
    collectActions(p.form->menuBar()->actions(), "menu", out);
    for (QToolBar* bar : p.form->findChildren<QToolBar*>())
        collectWidgets(bar, out);
    collectWidgets(p.form->PaletteWindow(), out);
    // A new plan's title: its default name is the program's word, not the user's.
    out << TShown{"canvas title", p.form->CanvasWindow()->windowTitle()};
    return out;
}

} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void englishLeavesNoCyrillic()
    {
        TInterfaceTranslation language;
        QVERIFY(language.Install(LanguageEnglish));
        Program p;
        const QList<TShown> texts = shownTexts(p);
        QStringList offending;
        for (const TShown& t : texts)
            if (HasCyrillic(t.Text))
                offending << t.Where + ": " + t.Text;
        QVERIFY2(offending.isEmpty(), qPrintable("Russian left in English:\n" + offending.join('\n')));
        // The walk reached what it should: the menus, the palette's pages and their lists.
        auto shows = [&](const QString& text) {
            return std::any_of(texts.begin(), texts.end(), [&](const TShown& t) { return t.Text == text; });
        };
        for (const char* text : {"&File", "Interface language", "Palette", "Wall", "Lock strength", "Code lock",
                                 "Failure probability (%):", "Navy", "Devices"})
            QVERIFY2(shows(text), text);
    }

    void russianShowsTheUsualCaptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("menu") << "&Файл";
        QTest::newRow("submenu") << "Язык интерфейса";
        QTest::newRow("palette title") << "Палитра";
        QTest::newRow("tool button") << "Стена";
        QTest::newRow("group box") << "Прочность замка";
        QTest::newRow("colour") << "Темно-синий";
    }

    void russianShowsTheUsualCaptions()
    {
        QFETCH(QString, text);
        TInterfaceTranslation language;
        QVERIFY(language.Install(LanguageRussian));
        Program p;
        const QList<TShown> texts = shownTexts(p);
        QVERIFY(std::any_of(texts.begin(), texts.end(), [&](const TShown& t) { return t.Text == text; }));
    }

    // The menu keeps the choice in the settings file and says when it takes effect, in the
    // language in use; the item of the saved choice is checked at the next start.
    void languageChoiceIsKept_data()
    {
        QTest::addColumn<QString>("language"); // the interface at the choice
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("message");
        QTest::newRow("English in Russian") << "ru" << "LanguageEnglishAction" << "en"
                                            << "info Язык интерфейса сменится при следующем запуске программы.";
        QTest::newRow("Russian in English") << "en" << "LanguageRussianAction" << "ru"
                                            << "info The interface language will change the next time the program starts.";
        QTest::newRow("system in English") << "en" << "LanguageSystemAction" << ""
                                           << "info The interface language will change the next time the program starts.";
    }

    void languageChoiceIsKept()
    {
        QFETCH(QString, language);
        QFETCH(QString, action);
        QFETCH(QString, saved);
        QFETCH(QString, message);
        TInterfaceTranslation translation;
        QVERIFY(translation.Install(language));
        auto p = std::make_unique<Program>("[Interface]\nLanguage=" + language.toUtf8() + "\n");
        QVERIFY(p->find<QAction>(language == "en" ? "LanguageEnglishAction" : "LanguageRussianAction")->isChecked());
        p->find<QAction>(qPrintable(action))->trigger();
        QCOMPARE(p->ui.Calls.last(), message);
        QCOMPARE(InterfaceLanguageSetting(p->run.settingsFile()), saved);

        // The next start, with that settings file, shows the choice.
        QFile file(p->run.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray settings = file.readAll();
        p.reset();
        Program again(settings);
        QVERIFY(again.find<QAction>(qPrintable(action))->isChecked());
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "WindowLanguageTest.moc"
