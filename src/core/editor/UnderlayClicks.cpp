/*
 * Collects two clicks for a calibration step and turns them into a new underlay map.
 * BeginUnderlayStep sets the kind, UnderlayClick gathers the points, and the second point runs
 * Finish, which changes the plan through Place and ChangeUnderlay. The clicks live in the session,
 * and the status line is rewritten from them after each change of state.
 */
#include "editor/UnderlayClicks.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/StatusLine.h"
#include "platform/Errors.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "underlay/Calibration.h"

#include <QPointF>

#include <cmath>
#include <vector>

namespace {

TUnderlayClicks& clicks() { return Session().UnderlayClicks; }

constexpr int32_t GridStep = 10;
constexpr int32_t GridStart = 1;

QPointF NearestGridPoint(int32_t x, int32_t y)
{
    // Grid points lie at 1, 11, 21 and so on. For v = 17, 16 / 10 = 1.6 rounds to 2, giving 21.
    // Halves round away from zero, so 16 also gives 21 and -4 gives -9.
    const auto snap = [](int32_t v) { return GridStart + std::lround(double(v - GridStart) / GridStep) * GridStep; };
    return QPointF(double(snap(x)), double(snap(y)));
}

void Show() { SetStateLineText(UnderlayStepInstruction()); }

// Replaces the underlay's map as one undo step; the origin step also locks it.
void Place(const QTransform& toPlan, const char* stepName, bool lock)
{
    // Works on a copy, so that ChangeUnderlay can compare it with the plan's underlay; the plan
    // must have one here.
    TUnderlay next = *Plan().Underlay;
    next.ToPlan = toPlan;
    next.Locked = next.Locked || lock;
    ChangeUnderlay(next, stepName);
}

void Finish()
{
    // Points and kind are copied out first because the reset below clears both. The step is thus
    // already over if the question is cancelled.
    const std::vector<QPointF> p = clicks().Points;
    const TUnderlayStepKind kind = clicks().Kind;
    clicks() = {};
    const QTransform& toPlan = Plan().Underlay->ToPlan;
    switch (kind) {
    case TUnderlayStepKind::Scale: {
        const auto metres = Ui().AskNumber(Translate("Underlay", "Калибровка подложки"),
                                           Translate("Underlay", "Расстояние между точками, м:"), 1.0, -1e6, 1e6, 3);
        if (!metres)
            break;
        Place(ScaledByTwoPoints(toPlan, p[0], p[1], *metres), QT_TRANSLATE_NOOP("UndoStep", "масштаб подложки"),
              false);
        RedrawAll();
        // Scaling leads straight into the origin step; Points is already empty, so the next click
        // counts as its first.
        clicks().Kind = TUnderlayStepKind::Origin;
        break;
    }
    case TUnderlayStepKind::Origin:
        // This step locks the underlay, after which BeginUnderlayStep refuses until it is
        // unlocked.
        Place(MovedToPoint(toPlan, p[0], p[1]), QT_TRANSLATE_NOOP("UndoStep", "перемещение подложки"), true);
        break;
    case TUnderlayStepKind::Straighten:
        Place(Straightened(toPlan, p[0], p[1]), QT_TRANSLATE_NOOP("UndoStep", "выравнивание подложки"), false);
        break;
    case TUnderlayStepKind::None:
        break;
    }
}

} // namespace

void ChangeUnderlay(std::optional<TUnderlay> next, const char* step)
{
    EditAction([&] {
        // Leaves before NameStep, so an unchanged underlay names no step.
        if (Plan().Underlay == next)
            return;
        Plan().Underlay = std::move(next);
        NameStep(step);
    });
}

void BeginUnderlayStep(TUnderlayStepKind kind)
{
    if (!Plan().Underlay)
        throw rt::InputError(Translate("Underlay", "У плана нет подложки: загрузите её через «Файл → Подложка»"));
    if (Plan().Underlay->Locked)
        throw rt::InputError(Translate("Underlay", "Подложка закреплена: снимите закрепление, чтобы её калибровать"));
    clicks() = {kind, {}};
    Show();
}

TUnderlayStepKind UnderlayStepInProgress() { return clicks().Kind; }

bool UnderlayClick(int32_t x, int32_t y)
{
    if (clicks().Kind == TUnderlayStepKind::None)
        return false;
    // The underlay may have gone since the step began; the step is dropped and the press is left
    // to the editor.
    if (!Plan().Underlay) {
        CancelUnderlayStep();
        return false;
    }
    // Only the second origin click is a target on the plan, so it snaps to the grid. The others
    // are mapped back through the inverse of ToPlan into the drawing's own units.
    const bool gridPoint = clicks().Kind == TUnderlayStepKind::Origin && clicks().Points.size() == 1;
    const QPointF at(x, y);
    clicks().Points.push_back(gridPoint ? NearestGridPoint(x, y) : Plan().Underlay->ToPlan.inverted().map(at));
    if (clicks().Points.size() == 2) {
        try {
            Finish();
        } catch (const rt::RunError&) {
            // Clears the step before passing the error on, so that a failed calibration does not
            // leave two points behind and the next click would not become a third.
            clicks() = {};
            Show();
            throw;
        }
    }
    // After the second click this shows either the origin step's first instruction or an empty
    // text.
    Show();
    return true;
}

void CancelUnderlayStep()
{
    // With no step running the status line is left alone, so another text there survives.
    if (clicks().Kind == TUnderlayStepKind::None)
        return;
    clicks() = {};
    Show();
}

std::string UnderlayStepInstruction()
{
    const bool second = clicks().Points.size() == 1;
    switch (clicks().Kind) {
    case TUnderlayStepKind::Scale:
        return second ? Translate("Underlay", "Подложка: щёлкните вторую точку отрезка известной длины")
                      : Translate("Underlay", "Подложка: щёлкните первую точку отрезка известной длины (Esc — отмена)");
    case TUnderlayStepKind::Origin:
        return second ? Translate("Underlay", "Подложка: щёлкните узел сетки, куда перенести эту точку")
                      : Translate("Underlay", "Подложка: щёлкните точку подложки, которую нужно совместить с узлом "
                                              "сетки (Esc — отмена)");
    case TUnderlayStepKind::Straighten:
        return second ? Translate("Underlay", "Подложка: щёлкните вторую точку вдоль стены")
                      : Translate("Underlay", "Подложка: щёлкните две точки вдоль стены, которая должна быть "
                                              "горизонтальной или вертикальной (Esc — отмена)");
    case TUnderlayStepKind::None:
        break;
    }
    return {};
}
