#pragma once
// Plans built in code from the records the editor places, in the program's own lists, and a
// user interface that records what the analysis tells the user.
#include "core/model/PlanFixture.h"

#include "analysis/Pipeline.h"
#include "editor/EditorActions.h"
#include "editor/ListOrders.h"
#include "editor/Marking.h"
#include "platform/UiServices.h"
#include "shell/StatusLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A strip of the kind, 20 thick, whose midline runs from a to b along an axis.
inline TElementData StripRecord(uint8_t kind, TPlanPoint a, TPlanPoint b)
{
    TElementData r = PlacedRecord(kind, 0, 0);
    const int32_t nx = b.Y > a.Y ? -10 : b.Y < a.Y ? 10 : 0; // normal (−dy, dx) scaled to 10
    const int32_t ny = b.X > a.X ? 10 : b.X < a.X ? -10 : 0;
    r.setCorner(1, a.X - nx, a.Y - ny);
    r.setCorner(2, b.X - nx, b.Y - ny);
    r.setCorner(3, b.X + nx, b.Y + ny);
    r.setCorner(4, a.X + nx, a.Y + ny);
    return r;
}

// A box of the kind from (x1, y1) to (x2, y2), corners clockwise on the screen from the top left.
inline TElementData BoxRecord(uint8_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TElementData r = PlacedRecord(kind, 0, 0);
    r.setCorner(1, x1, y1);
    r.setCorner(2, x2, y1);
    r.setCorner(3, x2, y2);
    r.setCorner(4, x1, y2);
    return r;
}

// Adds the record to the list of its kind; the element's number there.
inline int32_t AddToPlan(const TElementData& r)
{
    int32_t number = 0;
    ForEachListOrderA([&](auto& list) {
        if (list.KindCode == r.Kind) {
            list.Add(r);
            number = list.Count;
        }
    });
    return number;
}

// Changes the record of a placed element behind the editor's back, as a crafted file would.
inline void Tamper(uint8_t kind, int32_t number, const std::function<void(TElementData&)>& change)
{
    ForEachListOrderA([&](auto& list) {
        if (list.KindCode == kind)
            change(list.Find(number)->Data);
    });
}

inline void PrintTo(const TMarkedElement& m, std::ostream* os) { *os << "kind " << int(m.Kind) << " #" << m.Number; }

// The room of the worked example: four walls of strength 90 round (100, 100)–(500, 500) whose
// ends meet within 11, and a door of 68 filling a gap in the bottom wall from x 260 to 340.
// Returns the door's number.
inline int32_t AddRoomWithDoor()
{
    AddToPlan(StripRecord(kindWall, {100, 100}, {500, 100}));
    AddToPlan(StripRecord(kindWall, {500, 100}, {500, 500}));
    AddToPlan(StripRecord(kindWall, {500, 500}, {340, 500}));
    AddToPlan(StripRecord(kindWall, {260, 500}, {100, 500}));
    AddToPlan(StripRecord(kindWall, {100, 500}, {100, 100}));
    return AddToPlan(StripRecord(kindDoor, {340, 500}, {260, 500}));
}

class RecordingUi : public UiServices {
public:
    RecordingUi() { previous_ = SetUiServices(this); }
    ~RecordingUi() override { SetUiServices(previous_); }
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;

    // Every call the analysis makes, in order: "status: …", "info: …|caption", "report: …",
    // "sleep: ms", "cursor: busy|arrow".
    std::vector<std::string> Calls;
    std::vector<ReportTexts> Reports;

    std::vector<std::string> StatusTexts() const { return WithPrefix("status: "); }
    std::vector<std::string> WithPrefix(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& c : Calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c.substr(prefix.size()));
        return out;
    }

    void StatusLineChanged(bool repaintNow) override
    {
        if (repaintNow)
            Calls.push_back("status: " + StateLineText());
    }
    void ShowInfo(const std::string& text, const std::string& caption) override
    {
        Calls.push_back("info: " + text + "|" + caption);
    }
    void ShowReport(const ReportTexts& texts) override
    {
        Calls.push_back("report: " + texts.Edit1);
        Reports.push_back(texts);
    }
    void Sleep(int ms) override { Calls.push_back("sleep: " + std::to_string(ms)); }
    void SetBusyCursor(bool busy) override { Calls.push_back(busy ? "cursor: busy" : "cursor: arrow"); }

private:
    UiServices* previous_ = nullptr;
};

// Empty lists and analysis state around each test, the surface at its start.
class PlanAnalysisTest : public PlanTest {
protected:
    void SetUp() override
    {
        PlanTest::SetUp();
        ClearAll();
        ResetAnalysis(Analysis);
    }
    void TearDown() override
    {
        ClearAll();
        ResetAnalysis(Analysis);
        PlanTest::TearDown();
    }

    RecordingUi ui;
};
