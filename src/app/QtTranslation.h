#pragma once
// Qt's own texts in Russian: the buttons, columns and labels of the standard dialogs.
class QTranslator;

// Loads qtbase_ru from Qt's translations folder into translator and installs it; false when the
// file is not there (the dialogs then stay in English).
bool InstallQtTranslation(QTranslator& translator);
