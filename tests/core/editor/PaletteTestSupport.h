/*
 * Lets a palette test start from a known form, script the catalogue dialog and compare results as
 * text. The form and the installed UiServices are global, so the fixture resets the one and
 * replaces the other around every test. The name helpers ask the real catalogue, which keeps
 * expected names out of the tests, and the snapshot turns the whole palette into one string, so a
 * test can claim that nothing else changed.
 */
#pragma once
// Shared fixture of the palette tests: the palette at its start state and a scripted catalogue.
#include "detectors/Catalogue.h"
#include "editor/SForm.h"
#include "platform/UiServices.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Answers the catalogue's selection dialog from a script and records every call and error box.
struct PaletteUi : UiServices {
    // Returned whatever the current model is. A test scripts a cancelled dialog by setting this to
    // the value the field already holds.
    int32_t Answer = 0;
    std::vector<std::pair<CatalogueFamily, int32_t>> Calls;
    std::vector<std::string> Errors;

    int32_t SelectCatalogueModel(CatalogueFamily family, int32_t current) override
    {
        Calls.emplace_back(family, current);
        return Answer;
    }
    void ShowError(const std::string& text) override { Errors.push_back(text); }
};

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SelectForm.FormCreate();
        SetUiServices(&ui);
    }
    void TearDown() override
    {
        // The pointer must be withdrawn here, because ui dies with the fixture object and the
        // global would be left dangling.
        SetUiServices(nullptr);
        SelectForm.FormCreate();
    }

    PaletteUi ui;
};

// Model names as the catalogue gives them.
inline std::string MoveDetName(int32_t id)
{
    std::string name;
    int32_t a = 0, r = 0, vi = 0, vn = 0, p = 0;
    uint8_t b = 0;
    // The cast keeps the low 16 bits, so 70000 would silently ask for model 4464. Pass only
    // identifiers from 0 to 65535. The figures are discarded; only the name is wanted.
    GetMoveDetAtID(static_cast<uint16_t>(id), name, 255, a, r, vi, vn, p, b);
    return name;
}

inline std::string PerimName(int32_t id)
{
    std::string name;
    int32_t d = 0, vi = 0, vn = 0, p = 0;
    uint8_t b = 0;
    GetPerimAtID(static_cast<uint16_t>(id), name, 255, d, vi, vn, p, b);
    return name;
}

inline std::string GlassName(int32_t id)
{
    std::string name;
    int32_t u = 0, vi = 0, vn = 0, p = 0;
    uint8_t b = 0;
    GetGlassDetAtID(static_cast<uint16_t>(id), name, 255, u, vi, vn, p, b);
    return name;
}

// Everything the window shows, as one text: compares whole palette states.
inline std::string Snapshot(TSelectForm& f)
{
    std::ostringstream out;
    for (const TToolPanel* panel : {&f.Panel1, &f.Panel2})
        for (const TSpeedButton* b : panel->Buttons)
            out << b->Caption << (b->Down ? "+" : "-") << ' ';
    out << "\npages " << f.TabbedNotebook1.PageIndex << f.TabbedNotebook2.PageIndex << f.TabbedNotebook3.PageIndex
        << '\n';
    auto dump = [&out](const TPageItem& item) {
        out << item.Name << ':';
        std::visit(
            [&out](auto* c) {
                using C = std::remove_pointer_t<decltype(c)>;
                // The branches must be if constexpr, since each control type has different members
                // and the branches not taken would otherwise fail to compile. The final "e" is the
                // effective state, parent panel included: a spin box with value 1, bounds 1 to 254
                // and length 3 on a disabled panel gives 1[1,254]3t.
                if constexpr (std::is_same_v<C, TSpinEdit>)
                    out << c->Value << '[' << c->MinValue << ',' << c->MaxValue << ']' << c->MaxLength
                        << (c->Typeable ? "t" : "") << (c->IsEnabled() ? "e" : "");
                else if constexpr (std::is_same_v<C, TCheckBox>)
                    out << c->Checked << (c->IsEnabled() ? "e" : "");
                else if constexpr (std::is_same_v<C, TComboBox>)
                    out << c->ItemIndex << '/' << c->Text << (c->IsEnabled() ? "e" : "");
                else if constexpr (std::is_same_v<C, TColorBox>)
                    out << c->Colour << (c->IsEnabled() ? "e" : "");
                else if constexpr (std::is_same_v<C, TLabelText>)
                    out << c->Caption;
                else if constexpr (std::is_same_v<C, TEdit>)
                    out << c->Text << (c->IsEnabled() ? "e" : "");
                else
                    out << c->Caption << (c->IsEnabled() ? "e" : "");
            },
            item.Control);
        out << '\n';
    };
    // Pages that are not in front are written too, so a stray change on one of them still makes
    // two snapshots differ.
    for (int page = 0; page < 7; ++page)
        for (const TPageItem& item : f.RoomPageItems(page))
            dump(item);
    for (int page = 0; page < 3; ++page)
        for (const TPageItem& item : f.DevicePageItems(page))
            dump(item);
    return out.str();
}
