// The palette window: after every user change the core state holds what the user did, and the
// window shows the core state, control by control.
#include "ProgramFixture.h"
#include "detectors/Catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

using Steps = std::function<void(Program&)>;
using Observe = std::function<QString()>;
// QFETCH and addColumn carry values through QVariant, which needs the types registered as
// metatypes. The macro specialises a Qt template, so it has to stay at global scope, outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Observe)

namespace {

// Merges several lambdas into one callable by inheriting from each and pulling in each call
// operator, so std::visit picks the lambda by the type the variant holds.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>; // clang 14 deduces no aggregate's arguments by itself

// Core strings are read as UTF-8, so Cyrillic names and captions compare correctly with what the
// widgets return.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Looks the name up in the detector catalogue, so the expected captions in the rows below follow
// the catalogue instead of repeating its texts. The other output arguments are required by the
// call and dropped.
std::string moveDetName(uint16_t id)
{
    std::string name;
    int32_t a = 0, r = 0, vi = 0, vn = 0, price = 0;
    uint8_t unused = 0;
    GetMoveDetAtID(id, name, 255, a, r, vi, vn, price, unused);
    return name;
}

// Every difference between what the window shows and the core state.
QStringList mismatches(const Program& p)
{
    // Differences are collected and not asserted one by one, so a single run gathers each control
    // that is out of step. An empty list means that the window and the state agree.
    QStringList out;
    // The four-argument form of arg() substitutes in one pass, so a percent sign inside a shown
    // text is not taken for a placeholder.
    auto expect = [&out](const char* name, const char* what, const QVariant& shown, const QVariant& state) {
        if (shown != state)
            out << QString("%1 %2: shows %3, state %4").arg(name, what, shown.toString(), state.toString());
    };
    // Widgets are found by object name, which must equal the item's Name. A widget that is not
    // found is reported and the check ends there, before anything dereferences the pointer.
    auto checkItem = [&](const TPageItem& item) {
        auto* w = p.form->findChild<QWidget*>(item.Name);
        if (!w) {
            out << QString("%1 missing").arg(item.Name);
            return;
        }
        // A control without a label text is skipped. Otherwise the label widget is named after the
        // control plus "Label", and it must be greyed together with the control. If that widget is
        // absent, the empty text differs from the state and shows up as a mismatch.
        auto label = [&](const TControl& c) {
            if (c.Label.empty())
                return;
            auto* l = p.form->findChild<QLabel*>(QString(item.Name) + "Label");
            expect(item.Name, "label", l ? l->text() : QString(), q(c.Label));
            expect(item.Name, "label enabled", l && l->isEnabled(), c.IsEnabled());
        };
        // Each lambda pairs a core control type with the widget class that displays it, and the
        // cast relies on that pairing. A new type added to the variant needs its own lambda here,
        // or the visit does not compile.
        std::visit(Overloaded{
                       [&](TSpinEdit* c) {
                           expect(item.Name, "value", qobject_cast<QSpinBox*>(w)->value(), c->Value);
                           expect(item.Name, "enabled", w->isEnabled(), c->IsEnabled());
                           label(*c);
                       },
                       [&](TCheckBox* c) {
                           expect(item.Name, "checked", qobject_cast<QCheckBox*>(w)->isChecked(), c->Checked);
                           expect(item.Name, "caption", qobject_cast<QCheckBox*>(w)->text(), q(c->Caption));
                           expect(item.Name, "enabled", w->isEnabled(), c->IsEnabled());
                       },
                       [&](TComboBox* c) {
                           auto* box = qobject_cast<QComboBox*>(w);
                           // Index and text are compared separately because typed text can match
                           // no list entry: the index is then -1 while the text is still kept.
                           expect(item.Name, "index", box->currentIndex(), c->ItemIndex);
                           expect(item.Name, "text", box->currentText(), q(c->Text));
                           expect(item.Name, "enabled", w->isEnabled(), c->IsEnabled());
                           label(*c);
                       },
                       [&](TColorBox* c) {
                           auto* box = qobject_cast<QComboBox*>(w);
                           // The colour is taken from the data of the current entry, not from its
                           // position, so a colour outside the standard list is checked in the
                           // same way.
                           expect(item.Name, "colour", box->currentData().toInt(), c->Colour);
                           label(*c);
                       },
                       [&](TLabelText* c) { expect(item.Name, "text", qobject_cast<QLabel*>(w)->text(), q(c->Caption)); },
                       [&](TEdit* c) {
                           expect(item.Name, "text", qobject_cast<QLineEdit*>(w)->text(), q(c->Text));
                           expect(item.Name, "enabled", w->isEnabled(), c->IsEnabled());
                       },
                       [&](TButton* c) {
                           expect(item.Name, "caption", qobject_cast<QPushButton*>(w)->text(), q(c->Caption));
                           expect(item.Name, "enabled", w->isEnabled(), c->IsEnabled());
                       },
                   },
                   item.Control);
    };
    // Pages that are not in front are compared too. The bounds are fixed numbers, so a page added
    // to the palette is checked only once they are raised.
    for (int page = 0; page < 7; ++page)
        for (const TPageItem& item : SelectForm.RoomPageItems(page))
            checkItem(item);
    for (int page = 0; page < 3; ++page)
        for (const TPageItem& item : SelectForm.DevicePageItems(page))
            checkItem(item);

    // Pointers, not copies: the loop reads the state of the global form as it is at the time of
    // the check.
    const std::pair<const char*, const TSpeedButton*> tools[] = {
        {"MouseButton1", &SelectForm.MouseButton1},   {"WallButton1", &SelectForm.WallButton1},
        {"DoorButton1", &SelectForm.DoorButton1},     {"WindowButton1", &SelectForm.WindowButton1},
        {"FoursButton1", &SelectForm.FoursButton1},   {"ExpensiveBoxButton1", &SelectForm.ExpensiveBoxButton1},
        {"DeviceEditMode", &SelectForm.DeviceEditMode}, {"MoveDetButton", &SelectForm.MoveDetButton},
        {"PerimButton", &SelectForm.PerimButton},     {"CentralControlButton", &SelectForm.CentralControlButton},
        {"RoomEditMode", &SelectForm.RoomEditMode}};
    for (const auto& [name, state] : tools) {
        auto* b = p.find<QToolButton>(name);
        expect(name, "down", b->isChecked(), state->Down);
        expect(name, "caption", b->text(), q(state->Caption));
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // for a button whose page is merely not in front.
        expect(name, "visible", !b->isHidden(), state->Visible);
    }
    expect("TabbedNotebook1", "page", p.find<QTabWidget>("TabbedNotebook1")->currentIndex(),
           SelectForm.TabbedNotebook1.PageIndex);
    expect("TabbedNotebook2", "page", p.find<QStackedWidget>("TabbedNotebook2")->currentIndex(),
           SelectForm.TabbedNotebook2.PageIndex);
    expect("TabbedNotebook3", "page", p.find<QStackedWidget>("TabbedNotebook3")->currentIndex(),
           SelectForm.TabbedNotebook3.PageIndex);
    return out;
}

void showDevices(Program& p) { p.find<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1); }

// Replaces the text of the field by typing, one key per character (any alphabet).
void typeInto(QWidget* w, const QString& text)
{
    // Focus comes first, then Ctrl+A selects the old text, so that the first character typed
    // replaces it instead of being added to it.
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        // The character travels as the event's text with an unknown key code, since Cyrillic
        // letters have no key that QTest could click by a plain char. sendEvent() delivers at
        // once, so events on the stack are enough.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

} // namespace

class PaletteWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the test by the _data suffix. Column names and types must match
    // the QFETCH lines there.
    void userChangesReachTheState_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Observe>("observe");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("errors");

        // With no steps taken, the caption is still the control's own name; a model name appears
        // only after a detector tool is chosen, as a later row shows.
        QTest::newRow("at the start") << Steps([](Program&) {})
                                      << Observe([] { return q(SelectForm.MoveDetModel.Caption); })
                                      << "MoveDetModel" << QStringList{};
        QTest::newRow("code lock enables its fields")
            << Steps([](Program& p) {
                   p.click("DoorButton1");
                   p.click("CodeLock");
               })
            << Observe([] { return QString::number(SelectForm.AttemptCode.IsEnabled()); }) << "1" << QStringList{};
        QTest::newRow("code lock twice greys them again, values kept")
            << Steps([](Program& p) {
                   p.click("DoorButton1");
                   p.click("CodeLock");
                   // The two steps bring the value to 8, and the second click on the check box
                   // must disable the field without resetting it, hence "0 8".
                   p.find<QSpinBox>("KeyLench")->stepBy(2);
                   p.click("CodeLock");
               })
            << Observe([] { return QString("%1 %2").arg(SelectForm.KeyLench.IsEnabled()).arg(SelectForm.KeyLench.Value); })
            << "0 8" << QStringList{};
        QTest::newRow("glass sensor enables the model")
            << Steps([](Program& p) {
                   p.click("WindowButton1");
                   p.click("WindowSensor");
               })
            << Observe([] { return QString::number(SelectForm.ModelID.IsEnabled()); }) << "1" << QStringList{};
        QTest::newRow("excessive cost greys the cost")
            << Steps([](Program& p) {
                   p.click("ExpensiveBoxButton1");
                   p.click("BigCostCheck");
               })
            << Observe([] { return QString::number(SelectForm.CostObject.IsEnabled()); }) << "0" << QStringList{};
        QTest::newRow("a material typed")
            << Steps([](Program& p) {
                   p.click("WallButton1");
                   typeInto(p.find<QComboBox>("WallMaterial"), "бетон");
               })
            << Observe([] { return QString::number(SelectForm.WallMaterial.ItemIndex); }) << "1" << QStringList{};
        QTest::newRow("a text that is no material")
            << Steps([](Program& p) {
                   p.click("WallButton1");
                   typeInto(p.find<QComboBox>("WallMaterial"), "камень");
               })
            << Observe([] { return QString("%1 %2").arg(SelectForm.WallMaterial.ItemIndex).arg(q(SelectForm.WallMaterial.Text)); })
            << "-1 камень" << QStringList{};
        QTest::newRow("a material from the list")
            << Steps([](Program& p) {
                   p.click("WindowButton1");
                   QTest::keyClick(p.find<QComboBox>("MaterialWindow"), Qt::Key_Down);
               })
            << Observe([] { return QString::number(SelectForm.MaterialWindow.ItemIndex); }) << "1" << QStringList{};
        QTest::newRow("a colour from the list")
            << Steps([](Program& p) {
                   p.click("WallButton1");
                   QTest::keyClick(p.find<QComboBox>("WallColor"), Qt::Key_Down);
               })
            << Observe([] { return QString::number(SelectForm.WallColor.Colour == RGB(128, 0, 0)); }) << "1"
            << QStringList{};
        QTest::newRow("a colour set by the program that is no standard one")
            << Steps([](Program& p) {
                   // This writes to the state directly, past any widget, so Render() is needed
                   // before the window can show the new colour.
                   SelectForm.ColorFourBox.Colour = RGB(1, 2, 3);
                   p.form->Render();
               })
            << Observe([] { return QString::number(SelectForm.ColorFourBox.Colour); }) << QString::number(RGB(1, 2, 3))
            << QStringList{};
        QTest::newRow("a spin edit typed beyond its limit")
            << Steps([](Program& p) {
                   p.click("ExpensiveBoxButton1");
                   // Ten nines exceed the limit and a 32-bit int as well. The state must end at
                   // the limit, 100000000, not at the leading digits that would fit, 99999999.
                   typeInto(p.find<QSpinBox>("CostObject"), "9999999999");
               })
            << Observe([] { return QString::number(SelectForm.CostObject.Value); }) << "100000000" << QStringList{};
        QTest::newRow("wall, then motion detectors")
            << Steps([](Program& p) {
                   // Choosing a device tool must release a tool pressed on the other page:
                   // WallButton1 ends with Down at 0, and the device notebook turns to page 1 with
                   // the name of model 1.
                   p.click("WallButton1");
                   showDevices(p);
                   p.click("MoveDetButton");
               })
            << Observe([] {
                   return QString("%1 %2 %3").arg(SelectForm.WallButton1.Down).arg(SelectForm.TabbedNotebook2.PageIndex)
                       .arg(q(SelectForm.MoveDetModel.Caption));
               })
            << "0 1 " + q(moveDetName(1)) << QStringList{};
        QTest::newRow("a detector model chosen")
            << Steps([](Program& p) {
                   showDevices(p);
                   p.click("MoveDetButton");
                   // The scripted choice has to be queued before the click that asks for a model.
                   p.ui.Models = {2};
                   p.click("SelectMoveDetButton1");
               })
            << Observe([] { return QString("%1 %2").arg(SelectForm.MoveDetID.Value).arg(q(SelectForm.MoveDetModel.Caption)); })
            << "2 " + q(moveDetName(2)) << QStringList{};
        QTest::newRow("a model outside the identifiers")
            << Steps([](Program& p) {
                   showDevices(p);
                   p.click("PerimButton");
                   // 70000 does not fit in 16 bits, whose largest value is 65535. The row expects
                   // the number to stay in the field and exactly one range error to be reported.
                   p.ui.Models = {70000};
                   p.click("SelectPerimDetButton1");
               })
            << Observe([] { return QString::number(SelectForm.PerimDetID.Value); }) << "70000"
            << QStringList{"Range check error"};
    }

    void userChangesReachTheState()
    {
        QFETCH(Steps, steps);
        QFETCH(Observe, observe);
        QFETCH(QString, expected);
        QFETCH(QStringList, errors);
        Program p;
        steps(p);
        // Observed before the focus is taken away, so the state must already have followed the
        // typing itself.
        QCOMPARE(observe(), expected);
        QStringList shownErrors;
        for (const std::string& e : p.ui.Errors)
            shownErrors << q(e);
        // The whole list is compared, so an unexpected error fails a row that expects none.
        QCOMPARE(shownErrors, errors);
        // A field shows what is typed into it until the user leaves it.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QCOMPARE(mismatches(p), QStringList{});
    }

    // The editor changes the palette; the window follows every canvas event.
    void followsTheEditor()
    {
        Program p;
        showDevices(p);
        p.click("CentralControlButton");
        QCOMPARE(p.find<QStackedWidget>("TabbedNotebook3")->currentIndex(), 2);
        // The first click on the canvas uses up the tool: the palette must fall back to
        // MouseButton1, and the window has to show that without an explicit Render() here.
        p.clickCanvas({60, 60});
        QVERIFY(p.find<QToolButton>("MouseButton1")->isChecked());
        QVERIFY(!p.find<QToolButton>("CentralControlButton")->isChecked());
        // This click is made with the mouse tool active, so the full comparison also covers what
        // the editor does to the palette in that mode.
        p.clickCanvas({200, 200});
        QCOMPARE(mismatches(p), QStringList{});
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include stays below the class
// because the generated code needs its full definition.
QTEST_MAIN(PaletteWindowTest)
#include "PaletteWindowTest.moc"
