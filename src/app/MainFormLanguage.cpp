// The main window's choice of the interface language, kept for the next start.
#include "MainForm.h"

#include "platform/UiServices.h"
#include "shell/InterfaceLanguage.h"
#include "shell/MainForm.h"
#include "shell/Settings.h"

#include <QActionGroup>
#include <QMenu>

// Builds a submenu of checkable languages from a fixed table and marks the entry matching the
// saved setting. Picking an entry hands its language to commands_.InterfaceLanguage inside
// RunUserAction, whose result goes on to afterUserAction. The marks are worked out once, while the
// menu is built.
void TMainForm1::addLanguageMenu(QMenu* parent)
{
    struct TChoice {
        const char* Text;
        const char* Language;
        const char* Name;
    };
    static const TChoice choices[] = {
        {QT_TR_NOOP("Русский"), LanguageRussian, "LanguageRussianAction"},
        {QT_TR_NOOP("English"), LanguageEnglish, "LanguageEnglishAction"},
        {QT_TR_NOOP("Как в системе"), "", "LanguageSystemAction"},
    };
    QMenu* menu = parent->addMenu(tr("Язык интерфейса"));
    menu->setObjectName("InterfaceLanguageMenu");
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const QString saved = InterfaceLanguageSetting(MainForm1.SettingsFile);
    // A saved value that is neither language counts as following the system, so an unknown setting
    // still leaves an entry marked.
    const bool followsSystem = saved != LanguageRussian && saved != LanguageEnglish;
    for (const TChoice& choice : choices) {
        QAction* action = menu->addAction(tr(choice.Text));
        action->setObjectName(choice.Name);
        action->setCheckable(true);
        action->setChecked(*choice.Language ? saved == choice.Language : followsSystem);
        // Without a handler the entries stay visible but greyed, so the lambda below is not run by
        // a click.
        action->setEnabled(commands_.InterfaceLanguage != nullptr);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language = QString(choice.Language)] {
            afterUserAction(RunUserAction([&] { commands_.InterfaceLanguage(language); }));
        });
    }
}
