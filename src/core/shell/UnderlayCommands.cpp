/*
 * Runs the menu commands for the drawing under the plan. A command that edits the underlay takes a
 * copy from Current(), alters it and passes it to Change() with an undo step name; backing out of
 * a dialog returns before that, so the plan keeps its underlay as it was. Calibration by clicks is
 * only started here, through BeginUnderlayStep. The queries at the end give the state without
 * throwing when there is no underlay.
 */
#include "shell/UnderlayCommands.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/UnderlayClicks.h"
#include "platform/Errors.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "underlay/Calibration.h"
#include "underlay/DxfLines.h"
#include "underlay/SourceReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Returns a copy, so edits reach the plan only through Change(). Throws when the plan has no
// underlay, which spares the callers their own check.
TUnderlay Current()
{
    if (!Plan().Underlay)
        throw rt::InputError(Translate("Underlay", "У плана нет подложки: загрузите её через «Файл → Подложка»"));
    return *Plan().Underlay;
}

void Change(const TUnderlay& next, const char* stepName)
{
    // A click step under way was begun on the old underlay, so it is cancelled before that is
    // replaced.
    CancelUnderlayStep();
    ChangeUnderlay(next, stepName);
    RedrawAll();
}

} // namespace

void LoadUnderlayCommand()
{
    const auto name = Ui().AskOpenFileName(UnderlayFileFilter, "png");
    if (!name)
        return;
    const auto source = ReadUnderlaySource(*name, [](int pages) -> std::optional<int> {
        std::vector<std::string> items;
        for (int i = 1; i <= pages; ++i)
            items.push_back(std::to_string(i));
        // The items count pages from 1 but the answer is an index from 0: choosing "3" returns 2.
        // No value means the user backed out.
        const auto chosen = Ui().AskChoice(Translate("Underlay", "Страница PDF"),
                                           Translate("Underlay", "Страница для подложки:"), items, 0);
        if (!chosen || *chosen < 0 || *chosen >= pages)
            return std::nullopt;
        return chosen;
    });
    // Nothing has been changed yet at this point, so backing out keeps the present underlay.
    if (!source)
        return;
    Change(NewUnderlay(*source), QT_TRANSLATE_NOOP("UndoStep", "загрузка подложки"));
    // Has to come after Change(), which cancels any step under way and would end this one at once.
    if (source->Kind != TUnderlayKind::DxfLines)
        BeginUnderlayStep(TUnderlayStepKind::Scale);
}

void CalibrateUnderlayCommand() { BeginUnderlayStep(TUnderlayStepKind::Scale); }
void PlaceUnderlayCommand() { BeginUnderlayStep(TUnderlayStepKind::Origin); }
void StraightenUnderlayCommand() { BeginUnderlayStep(TUnderlayStepKind::Straighten); }

void UnderlaySheetScaleCommand()
{
    TUnderlay next = Current();
    if (next.Locked)
        throw rt::InputError(Translate("Underlay", "Подложка закреплена: снимите закрепление, чтобы её калибровать"));
    // Runs parallel to the labels below: answer 2 is "1:200" and picks 200. Both lists must be
    // changed together.
    constexpr std::array<int, 3> scales{50, 100, 200};
    const auto chosen = Ui().AskChoice(Translate("Underlay", "Масштаб листа"), Translate("Underlay", "Масштаб:"),
                                       {"1:50", "1:100", "1:200"}, 1);
    if (!chosen || *chosen < 0 || *chosen >= int(scales.size()))
        return;
    next.ToPlan = AtSheetScale(*next.Source, next.ToPlan, scales[std::size_t(*chosen)]);
    // Setting the scale also locks the underlay, so running this command again is refused until
    // the user unlocks it.
    next.Locked = true;
    Change(next, QT_TRANSLATE_NOOP("UndoStep", "масштаб подложки"));
}

void UnderlayOpacityCommand()
{
    TUnderlay next = Current();
    const auto percent = Ui().AskNumber(Translate("Underlay", "Подложка"), Translate("Underlay", "Непрозрачность, %:"),
                                        next.Opacity, 0, 100, 0);
    if (!percent)
        return;
    // lround takes halves away from zero, so 54.5 becomes 55; the clamp keeps the result within 0
    // to 100.
    next.Opacity = std::clamp(int(std::lround(*percent)), 0, 100);
    Change(next, QT_TRANSLATE_NOOP("UndoStep", "прозрачность подложки"));
}

void UnderlayLayersCommand()
{
    TUnderlay next = Current();
    if (next.Source->Layers.empty())
        throw rt::InputError(Translate("Underlay", "Слои есть только у подложки из чертежа DXF"));
    std::vector<std::string> names;
    // Goes into the dialog holding the present state and is read back below as the user's choice,
    // index for index with names.
    std::vector<bool> shown;
    for (const TUnderlayLayer& layer : next.Source->Layers) {
        names.push_back(layer.Name);
        shown.push_back(LayerShown(next, layer.Name));
    }
    if (!Ui().AskChecks(Translate("Underlay", "Слои подложки"), Translate("Underlay", "Показывать слои:"), names, shown))
        return;
    // The hidden set is rebuilt from nothing, so names no longer among the source's layers drop
    // out. A layer without an answer counts as hidden: names A, B, C with answers {true, false}
    // hide B and C.
    next.HiddenLayers.clear();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (i >= shown.size() || !shown[i])
            next.HiddenLayers.insert(names[i]);
    Change(next, QT_TRANSLATE_NOOP("UndoStep", "слои подложки"));
}

void ShowUnderlayCommand()
{
    TUnderlay next = Current();
    // Flipped before Change(), so the step name below is chosen by the new state.
    next.Shown = !next.Shown;
    Change(next, next.Shown ? QT_TRANSLATE_NOOP("UndoStep", "показ подложки")
                            : QT_TRANSLATE_NOOP("UndoStep", "скрытие подложки"));
}

void LockUnderlayCommand()
{
    TUnderlay next = Current();
    next.Locked = !next.Locked;
    Change(next, next.Locked ? QT_TRANSLATE_NOOP("UndoStep", "закрепление подложки")
                             : QT_TRANSLATE_NOOP("UndoStep", "открепление подложки"));
}

void RemoveUnderlayCommand()
{
    // Called only for its exception when there is no underlay; the copy is dropped.
    Current();
    CancelUnderlayStep();
    ChangeUnderlay(std::nullopt, QT_TRANSLATE_NOOP("UndoStep", "удаление подложки"));
    RedrawAll();
}

bool HasUnderlay() { return Plan().Underlay.has_value(); }
bool UnderlayShown() { return Plan().Underlay && Plan().Underlay->Shown; }
bool UnderlayLocked() { return Plan().Underlay && Plan().Underlay->Locked; }
// The first test guards the optional. Source is dereferenced unchecked, so an underlay must always
// have one.
bool UnderlayHasLayers() { return Plan().Underlay && !Plan().Underlay->Source->Layers.empty(); }
