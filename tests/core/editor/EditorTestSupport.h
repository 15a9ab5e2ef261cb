#pragma once
// Shared fixture of the editor tests: a fresh editor whose session holds an empty plan, the
// palette at its start state and scripted services that never sleep. Plans are built in code or with the palette's tools.
#include "core/editor/PaletteTestSupport.h"
#include "core/model/PlanFixture.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/PropertySync.h"
#include "editor/SForm.h"
#include "editor/StatusLine.h"
#include "surface/DrawSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records every wait instead of waiting.
struct EditorUi : PaletteUi {
    std::vector<int> Sleeps;
    void Sleep(int milliseconds) override { Sleeps.push_back(milliseconds); }
};

// Short names of the kinds by code, for the selection texts below.
inline constexpr const char* KindNames[] = {"", "wall", "door", "window", "other", "valued", "motion", "perimeter", "unit"};

class EditorTest : public ::testing::Test {
public:
    void SetUp() override
    {
        SetUiServices(&ui);
        ResetAll();
    }
    void TearDown() override
    {
        ResetAll();
        SetUiServices(nullptr);
    }

    // A new editor with a session on an empty plan.
    static void ResetAll()
    {
        SelectForm.FormCreate();
        DrawSurface.InitSurface();
        Editor = {};
        WorkRecord = {};
    }

    static void Click(int32_t x, int32_t y, TMouseButton button = TMouseButton::Left)
    {
        MouseDown(button, x, y);
        MouseUp(button, x, y);
    }

    static void Drag(TPlanPoint from, TPlanPoint to)
    {
        MouseDown(TMouseButton::Left, from.X, from.Y);
        MouseMove(to.X, to.Y);
        MouseUp(TMouseButton::Left, to.X, to.Y);
    }

    // Places with the palette's tool, as the user does: tool button, then a click on the plan.
    static void Place(TSpeedButton TSelectForm::*tool, int32_t x, int32_t y)
    {
        (SelectForm.*tool).Click();
        Click(x, y);
    }

    // An element of the kind with its first corner at (x, y) and the palette's start values,
    // added unselected.
    static void Build(uint8_t kind, int32_t x, int32_t y) { Build(PlacedRecord(kind, x, y)); }
    static void Build(const TElementData& record)
    {
        ForListOfKind(Plan(), record.Kind, [&](auto& list) { list.Add(record); });
        UnselectAllAndRedraw();
    }

    // The selected elements in list order A, as "wall1 door2 ".
    static std::string Selection()
    {
        std::string s;
        ForEachListOrderA(Plan(), [&](const auto& list) {
            list.ForEach([&](const auto& e) {
                if (e.Selected)
                    s += KindNames[list.KindCode] + std::to_string(e.Number) + " ";
            });
        });
        return s;
    }

    EditorUi ui;
};
