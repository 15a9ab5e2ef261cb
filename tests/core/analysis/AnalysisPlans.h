#pragma once
// Plans for the analysis, built in the program's own lists with the shared plan builder, and a
// user interface that records what the analysis tells the user.
#include "core/model/PlanFixture.h"

#include "analysis/Pipeline.h"
#include "editor/EditorActions.h"
#include "document/PlanLists.h"
#include "editor/Editor.h"
#include "document/Marking.h"
#include "platform/UiServices.h"
#include "project/PlanBuilder.h"
#include "editor/StatusLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// One record as the plan builder makes it: a strip with side 1-2 from `from` to `to`, 10 thick
// on its right; a box from (x1, y1) to (x2, y2).
inline TElementData StripOf(uint8_t kind, TPlanPoint from, TPlanPoint to)
{
    TPlan p;
    return p.Strip(kind, from, to);
}
inline TElementData BoxOf(uint8_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TPlan p;
    return p.Box(kind, {x1, y1}, x2 - x1, y2 - y1);
}

// Changes the record of a placed element behind the editor's back, as a crafted file would.
inline void Tamper(uint8_t kind, int32_t number, const std::function<void(TElementData&)>& change)
{
    ForEachListOrderA(Plan(), [&](auto& list) {
        if (list.KindCode == kind)
            change(list.Find(number)->Data);
    });
}

inline void PrintTo(const TMarkedElement& m, std::ostream* os) { *os << "kind " << int(m.Kind) << " #" << m.Number; }

// The room of the worked example: walls of strength 90 drawn clockwise round (100, 100)–(500, 500),
// their midlines 5 inside, so that the ends meet within 11 at the corners, and a door of 68
// filling a gap in the bottom side from x 340 to 260 (door number 1).
inline void AddRoomWithDoor(TPlan& p)
{
    p.Strip(kindWall, {100, 100}, {500, 100});
    p.Strip(kindWall, {500, 100}, {500, 500});
    p.Strip(kindWall, {500, 500}, {340, 500});
    p.Strip(kindDoor, {340, 500}, {260, 500});
    p.Strip(kindWall, {260, 500}, {100, 500});
    p.Strip(kindWall, {100, 500}, {100, 100});
}

// Target points stay off the room's diagonals: a target on one counts as outside the corner's
// triangle, and the loop would collapse round it.
inline void RoomWithObjectInside(TPlan& p)
{
    AddRoomWithDoor(p);
    p.Box(kindProtectedObject, {300, 220});
}

// The room with its protected object (cost 12000) and a control unit (cost 300) inside, and
// devices far outside it that only the report counts: a window with sensor model 2, perimeter
// line model 1 and motion detector model 1. Both targets have 68; the figures are 68, 6000
// (500 + 4000 + 1200 + 300), 0.5 and 13 (false rates 2, 5, 5 and the unit's 1 leave 87).
inline void RoomWithDevicesOutside(TPlan& p)
{
    AddRoomWithDoor(p);
    p.Box(kindProtectedObject, {300, 220}).Cost = 12000;
    TElementData& window = p.Strip(kindWindow, {1000, 100}, {1080, 100});
    window.HasGlassSensor = true, window.GlassSensorModel = 2;
    p.Strip(kindPerimeterDetector, {1000, 300}, {1200, 300});
    p.Strip(kindMotionDetector, {1000, 600}, {1000, 640});
    p.Box(kindControlUnit, {420, 440}).Cost = 300;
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
    // Each progress report as "progress: target/count"; the user stops the run at the report
    // with that index (counted from 0), when set.
    int StopAtProgress = -1;
    ProgressAnswer Progress(int32_t target, int32_t count, bool) override
    {
        Progresses.push_back(std::to_string(target) + "/" + std::to_string(count));
        return StopAtProgress == static_cast<int>(Progresses.size()) - 1 ? ProgressAnswer::Stop
                                                                         : ProgressAnswer::GoOn;
    }
    // Polls within the steps, counted from 0; the user stops the run or turns the pictures off at
    // the poll with that index, when set.
    int StopAtPoll = -1;
    int SkipPicturesAtPoll = -1;
    int Polls = 0;
    ProgressAnswer Poll(bool) override
    {
        const int at = Polls++;
        return at == StopAtPoll           ? ProgressAnswer::Stop
               : at == SkipPicturesAtPoll ? ProgressAnswer::SkipPictures
                                          : ProgressAnswer::GoOn;
    }
    // The question before a long run with pictures, as "pictures: text"; answered with PicturesOff.
    Answer PicturesOff = Answer::Cancel;
    Answer AskPicturesOff(const std::string& text) override
    {
        Calls.push_back("pictures: " + text);
        return PicturesOff;
    }
    void EndProgress() override { Calls.push_back("progress closed"); }
    // A building's report as "building report"; its text is kept.
    std::vector<std::string> BuildingReports;
    void ShowBuildingReport(const std::string& text, const std::function<void()>&) override
    {
        Calls.push_back("building report");
        BuildingReports.push_back(text);
    }
    std::vector<std::string> Progresses;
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
        ReplacePlan(std::make_unique<TPlanDocument>());
        ResetAnalysis(Analysis, Plan());
    }
    void TearDown() override
    {
        ClearAll();
        ResetAnalysis(Analysis, Plan());
        PlanTest::TearDown();
    }

    RecordingUi ui;
};
