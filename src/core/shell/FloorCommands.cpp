/*
 * Shows and edits the building's floors on behalf of the tabs. Every change of floor or of the
 * floor list first settles what is pending on the shown floor, and is refused unless edit mode is
 * idle. Edits then run as one named undo step, while showing a floor goes straight to the plan
 * without one. Both end by refreshing the views and the caption, which may name the shown floor.
 */
#include "shell/FloorCommands.h"

#include "document/FloorEdits.h"
#include "editor/Drawing.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/UnderlayClicks.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "shell/EditCommands.h"

#include <functional>

namespace {

// What is pending on the shown floor ends here: page values become their own step, and the
// room outline or a calibration by clicks is given up.
bool LeaveShownFloor()
{
    if (!FloorsAvailable())
        return false;
    // Applying comes before recording: the recorded step is to hold the page values, apart from
    // the floor change that follows.
    ApplyPages();
    RecordPendingChange();
    EndRun();
    CancelUnderlayStep();
    CancelOutline();
    return true;
}

// step is the untranslated name of the undo step; callers mark it with QT_TRANSLATE_NOOP so that
// it gets into the catalogues.
void EditFloors(const std::function<void()>& edit, const char* step)
{
    if (!LeaveShownFloor())
        return;
    EditAction([&] {
        edit();
        NameStep(step);
    });
    AfterHistoryStep();
    // Adding, removing or renaming a floor can change the caption, as the floor's name appears
    // there only when there are several.
    Ui().CaptionChanged(CanvasCaption());
}

} // namespace

std::vector<std::string> FloorNames()
{
    std::vector<std::string> names;
    for (const TFloorRecords& floor : Plan().Floors.List)
        names.push_back(floor.Name);
    return names;
}

std::size_t ShownFloor() { return Plan().Floors.Shown; }

bool FloorsAvailable() { return EditModeIdle(); }

void ShowFloorCommand(std::size_t k)
{
    // Choosing the tab already shown returns before LeaveShownFloor, so an outline being drawn
    // there goes on.
    if (k == ShownFloor() || !LeaveShownFloor())
        return;
    Plan().ShowFloor(k);
    AfterHistoryStep();
    Ui().CaptionChanged(CanvasCaption());
}

void AddFloorCommand()
{
    EditFloors(
        [] {
            TPlanDocument& plan = Plan();
            // The number is taken before the floor is added: with two floors the new one gets the
            // default name for 3.
            AddFloor(plan, DefaultFloorName(plan.Floors.List.size() + 1));
            // Within the step, so that undoing it shows the floor it was added from.
            ShowFloor(plan.Floors, plan.Floors.List.size() - 1, plan, plan.Underlay);
        },
        QT_TRANSLATE_NOOP("UndoStep", "новый этаж"));
}

void DuplicateFloorCommand(std::size_t k)
{
    EditFloors([k] { DuplicateFloor(Plan(), k); }, QT_TRANSLATE_NOOP("UndoStep", "дублирование этажа"));
}

void RemoveFloorCommand(std::size_t k)
{
    EditFloors([k] { RemoveFloor(Plan(), k); }, QT_TRANSLATE_NOOP("UndoStep", "удаление этажа"));
}

void RenameFloorCommand(std::size_t k)
{
    // Both tests come before the question: k indexes the list just below, and the user is not
    // asked for a name that could not be applied.
    if (k >= Plan().Floors.List.size() || !FloorsAvailable())
        return;
    const auto name = Ui().AskText(Translate("FloorCommands", "Этаж"), Translate("FloorCommands", "Имя этажа:"),
                                   Plan().Floors.List[k].Name);
    // A cancelled question or an unchanged name leaves no empty step in the history.
    if (!name || *name == Plan().Floors.List[k].Name)
        return;
    EditFloors([&] { RenameFloor(Plan(), k, *name); }, QT_TRANSLATE_NOOP("UndoStep", "переименование этажа"));
}

void MoveFloorCommand(std::size_t k, bool up)
{
    EditFloors([k, up] { MoveFloor(Plan(), k, up); }, QT_TRANSLATE_NOOP("UndoStep", "перемещение этажа"));
}
