// The project parameters dialog: what OK writes into the project, what it refuses, Cancel.
#include "AddParamForm.h"
#include "ScriptedUi.h"
#include "SpinBox.h"
#include "editor/Editor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Comparing the whole byte form lets a test claim that nothing changed without naming each field.
TProjectInfo::Bytes bytesOf(const TProjectInfo& info) { return info.toBytes(); }

// A project that differs from the defaults in every field.
TProjectInfo sampleProject()
{
    TProjectInfo p;
    // The defaults come first, so a field not set below still has a defined value.
    InitProject(p);
    p.Name = "Склад";
    p.FloorDurab = 70;
    p.CeilDurab = 60;
    // The refusal rows lean on these ranges: their bad values lie just outside them, and the
    // corrected value 7 must fit each one. Check those rows when changing a bound here.
    p.ATempMin = -35;
    p.ATempMax = 35;
    p.BTempMin = 5;
    p.BTempMax = 30;
    p.HidMin = 10;
    p.HidMax = 95;
    p.Fog = true;
    return p;
}

} // namespace

class AddParamFormTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so no row sees what an
    // earlier one wrote into the shared plan.
    void init() { Plan().Project = sampleProject(); }

    void showsTheRecordItWasGiven()
    {
        // This test wants the defaults, so it overwrites the sample that init has just stored.
        InitProject(Plan().Project);
        TAddParamForm form;
        form.GetInfo(Plan().Project);
        QCOMPARE(form.ProjName->text(), QString("Без имени"));
        QVERIFY(!form.FogCheck->isChecked());
        QVERIFY(!form.VibroCheck->isChecked());
        const std::pair<TSpinBox*, int> shown[] = {
            {form.ATempMinEdit, -20}, {form.ATempMaxEdit, 40}, {form.BTempMinEdit, 8},    {form.BTempMaxEdit, 40},
            {form.HidMinEdit, 25},    {form.HidMaxEdit, 90},   {form.FloorDurabEdit, 90}, {form.CeilDurabEdit, 90}};
        for (const auto& [spin, value] : shown)
            QCOMPARE(spin->Value(), value);
    }

    void okWritesTheProject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("values"); // ATempMin, ATempMax, BTempMin, BTempMax, HidMin, HidMax, floor, ceil
        QTest::addColumn<bool>("vibro");
        QTest::addColumn<QString>("stored");
        QTest::newRow("every field") << "Офис 2" << QList<int>{-40, 45, 10, 28, 30, 80, 100, 0} << true << "Офис 2";
        // A name that is too long is cut without an error: of 50 letters typed, the first 44 are
        // stored.
        QTest::newRow("name of 50 characters")
            << QString(50, QChar(0x0416)) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << false << QString(44, QChar(0x0416));
        // Both ends of the 16-bit range and both ends of the strength range must pass unchanged.
        QTest::newRow("int16 limits") << "x" << QList<int>{-32768, 32767, -32768, 32767, -32768, 32767, 0, 100}
                                      << false << "x";
        // Equal ends make a valid range, since only a lower end above the upper one is refused. An
        // empty name is accepted too.
        QTest::newRow("ranges of one value") << "" << QList<int>{50, 50, 40, 40, 90, 90, 90, 90} << false << "";
    }

    void okWritesTheProject()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, values);
        QFETCH(bool, vibro);
        QFETCH(QString, stored);
        ScriptedUi ui;
        TAddParamForm form;
        form.GetInfo(Plan().Project);
        form.show();
        form.ProjName->setText(name);
        form.FogCheck->setChecked(false);
        form.VibroCheck->setChecked(vibro);
        // The order must match the values column and the got array below, because all three are
        // paired by index.
        TSpinBox* spins[] = {form.ATempMinEdit, form.ATempMaxEdit, form.BTempMinEdit, form.BTempMaxEdit,
                              form.HidMinEdit,   form.HidMaxEdit,   form.FloorDurabEdit, form.CeilDurabEdit};
        for (int i = 0; i < 8; ++i)
            spins[i]->setValue(values[i]);

        QTest::mouseClick(form.OkButton, Qt::LeftButton);

        QVERIFY(ui.Errors.empty());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
        const TProjectInfo& p = Plan().Project;
        QCOMPARE(QString::fromStdString(p.Name), stored);
        QVERIFY(!p.Fog);
        QCOMPARE(p.Vibro, vibro);
        const int got[] = {p.ATempMin, p.ATempMax, p.BTempMin, p.BTempMax, p.HidMin, p.HidMax, p.FloorDurab, p.CeilDurab};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(got[i], values[i]);
        // The caption is set exactly once and shows the name as stored, after any cut, not as
        // typed.
        QCOMPARE(ui.Captions, std::vector<std::string>{stored.toStdString()});
    }

    // A value that does not fit is refused: the message, the dialog stays open, nothing changes.
    void okRefusesWhatDoesNotFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("error");
        // 32768 is one above the largest 16-bit value, and -32769 in the humidity row is one below
        // the smallest.
        QTest::newRow("outdoor minimum") << "Новый" << "ATempMinEdit" << 32768 << "Range check error";
        QTest::newRow("room maximum") << "Новый" << "BTempMaxEdit" << 40000 << "Range check error";
        QTest::newRow("humidity minimum") << "Новый" << "HidMinEdit" << -32769 << "Range check error";
        // The strength of 50 is valid, so the refusal can come only from the character in the name
        // that the code page lacks.
        QTest::newRow("name outside Windows-1251") << "Склад 名" << "CeilDurabEdit" << 50 << "Windows-1251";
        // A lower end above its upper end; 7 then lies inside each range.
        QTest::newRow("outdoor range upside down")
            << "Новый" << "ATempMinEdit" << 60 << "Диапазон температуры окружающей среды: нижняя граница (60) больше верхней (35)";
        // 4 lies below the sample's lower end of 5; in the next row 96 lies above the upper end of
        // 95. These rows give only a part of the message, which the test looks for inside the full
        // text.
        QTest::newRow("room range upside down")
            << "Новый" << "BTempMaxEdit" << 4 << "Диапазон температуры в охраняемом помещении";
        QTest::newRow("humidity range upside down") << "Новый" << "HidMinEdit" << 96 << "влажности";
    }

    void okRefusesWhatDoesNotFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, spin);
        QFETCH(int, value);
        QFETCH(QString, error);
        ScriptedUi ui;
        // Taken before the dialog exists, so a write at any point up to the refusal would show.
        const TProjectInfo::Bytes before = bytesOf(Plan().Project);
        TAddParamForm form;
        form.GetInfo(Plan().Project);
        form.show();
        form.ProjName->setText(name);
        // A valid change beside the bad one: had OK written some fields before refusing, this flag
        // would differ in the byte comparison.
        form.VibroCheck->setChecked(true);
        // The spin edit is found by its object name, so the strings in the rows must follow any
        // renaming of the controls.
        form.findChild<TSpinBox*>(spin)->setValue(value);

        QTest::mouseClick(form.OkButton, Qt::LeftButton);

        QCOMPARE(ui.Errors.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(ui.Errors[0]).contains(error), ui.Errors[0].c_str());
        QVERIFY(form.isVisible());
        QVERIFY(bytesOf(Plan().Project) == before);
        QVERIFY(ui.Captions.empty());

        // Corrected, the same dialog takes the values.
        form.ProjName->setText("Новый");
        // The name and the spin edit are both corrected, so the same steps serve the rows with a
        // bad name and those with a bad number.
        form.findChild<TSpinBox*>(spin)->setValue(7);
        QTest::mouseClick(form.OkButton, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(Plan().Project.Name, std::string("Новый"));
        QVERIFY(Plan().Project.Vibro);
    }

    void cancelChangesNothing()
    {
        ScriptedUi ui;
        const TProjectInfo::Bytes before = bytesOf(Plan().Project);
        TAddParamForm form;
        form.GetInfo(Plan().Project);
        form.show();
        form.ProjName->setText("Другое");
        // Both this value and the flag would be accepted by OK, so only the cancelling keeps them
        // out of the project.
        form.ATempMinEdit->setValue(-1);
        form.VibroCheck->setChecked(true);
        QTest::mouseClick(form.CancelButton, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(bytesOf(Plan().Project) == before);
        QVERIFY(ui.Captions.empty());
        QVERIFY(ui.Errors.empty());
    }

    // The strengths are bytes; the dialog's spin edits stop at 100, the record's check at 255.
    void strengthsMustFitAByte_data()
    {
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("ceil");
        QTest::addColumn<bool>("fits");
        QTest::newRow("255") << 255 << 0 << true;
        QTest::newRow("floor 256") << 256 << 0 << false;
        QTest::newRow("ceiling -1") << 0 << -1 << false;
    }

    void strengthsMustFitAByte()
    {
        QFETCH(int, floor);
        QFETCH(int, ceil);
        QFETCH(bool, fits);
        TAddParamState state;
        state.GetInfo(Plan().Project);
        // The state is filled directly, since the spin edits would not let 255 or 256 through.
        state.Controls.FloorDurabEdit = floor;
        state.Controls.CeilDurabEdit = ceil;
        // A copy takes the result, so the shared project stays as init left it.
        TProjectInfo record = Plan().Project;
        const TProjectInfo::Bytes before = bytesOf(record);
        bool raised = false;
        // Only the range error is expected; an exception of another type escapes and fails the
        // test.
        try {
            state.PutInfo(record);
        } catch (const rt::RangeError&) {
            raised = true;
        }
        QCOMPARE(raised, !fits);
        // A refusal must leave the record whole. In the ceiling row the floor value 0 is valid and
        // differs from the sample's 70, so writing it before checking the ceiling would be
        // noticed.
        if (fits)
            QCOMPARE(int(record.FloorDurab), floor);
        else
            QVERIFY(bytesOf(record) == before);
    }

    // Typing is limited to three characters; a text that is no number reads as 0.
    void spinEditTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("three digits") << "123" << 123;
        QTest::newRow("fourth digit refused") << "1234" << 123;
        // The minus takes one of the three places, so the 6 is refused and -45 remains.
        QTest::newRow("minus and two digits") << "-456" << -45;
        QTest::newRow("minus alone") << "-" << 0;
    }

    void spinEditTyping()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        TSpinBox spin;
        spin.SetMaxChars(3);
        spin.show();
        spin.setValue(7);
        // With the old 7 selected, the first key replaces it; otherwise the typed characters would
        // join it and reach the limit sooner.
        spin.selectAll();
        QTest::keyClicks(&spin, typed);
        QCOMPARE(spin.Value(), value);
    }

    // The arrows may go past three characters (and so past a 16-bit field); typing may not.
    void spinEditArrowsPassTheLimit()
    {
        TSpinBox spin;
        spin.SetMaxChars(3);
        spin.show();
        spin.setValue(999);
        // One step up from 999 gives 1000, a fourth character that the limit would refuse from the
        // keyboard.
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(spin.Value(), 1000);
        // End drops any selection and puts the cursor last, so the 5 would be appended, not
        // replace the text. It is refused and 1000 stays.
        QTest::keyClick(&spin, Qt::Key_End);
        QTest::keyClick(&spin, Qt::Key_5);
        QCOMPARE(spin.Value(), 1000);
    }
};

QTEST_MAIN(AddParamFormTest)
#include "AddParamFormTest.moc"
