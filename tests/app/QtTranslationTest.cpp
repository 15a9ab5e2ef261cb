// Qt's standard dialogs speak Russian once the program has loaded Qt's own translation.
#include "QtTranslation.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class QtTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsAreInRussian()
    {
        QTranslator translator;
        QVERIFY(InstallQtTranslation(translator));
        // Built after the translator is installed, because a button takes its text when it is
        // created.
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Open | QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Отмена"));
        QCOMPARE(box.button(QMessageBox::Open)->text(), QString("Открыть"));
        QCOMPARE(box.button(QMessageBox::Save)->text(), QString("Сохранить"));
        // With the translator removed, a new box falls back to Qt's English source text, which
        // shows that the Russian came from the translator and not from the system.
        QCoreApplication::removeTranslator(&translator);
        QMessageBox english(QMessageBox::Question, "", "", QMessageBox::Cancel);
        QCOMPARE(english.button(QMessageBox::Cancel)->text(), QString("Cancel"));
    }
};

QTEST_MAIN(QtTranslationTest)
#include "QtTranslationTest.moc"
