#include "shell/ProjectParams.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "platform/Errors.h"
#include "platform/Checked.h"
#include "platform/Text.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"

void TAddParamState::GetInfo(const TProjectInfo& record)
{
    Copy = record;
    Controls.ProjName = ShownProjectName(Copy);
    Controls.FogCheck = Copy.Fog;
    Controls.VibroCheck = Copy.Vibro;
    Controls.ATempMinEdit = Copy.ATempMin;
    Controls.ATempMaxEdit = Copy.ATempMax;
    Controls.BTempMinEdit = Copy.BTempMin;
    Controls.BTempMaxEdit = Copy.BTempMax;
    Controls.HidMinEdit = Copy.HidMin;
    Controls.HidMaxEdit = Copy.HidMax;
    Controls.FloorDurabEdit = Copy.FloorDurab;
    Controls.CeilDurabEdit = Copy.CeilDurab;
}

namespace {

// A range whose lower end lies above its upper end would make every later figure meaningless.
void CheckRanges(const TProjectInfo& p)
{
    const struct {
        int16_t Min, Max;
        const char* What;
    } ranges[] = {
        {p.ATempMin, p.ATempMax, QT_TRANSLATE_NOOP("ProjectParams", "температуры окружающей среды")},
        {p.BTempMin, p.BTempMax, QT_TRANSLATE_NOOP("ProjectParams", "температуры в охраняемом помещении")},
        {p.HidMin, p.HidMax, QT_TRANSLATE_NOOP("ProjectParams", "влажности в охраняемом помещении")},
    };
    for (const auto& r : ranges)
        if (r.Min > r.Max)
            throw rt::InputError(
                WithArgs(Translate("ProjectParams", "Диапазон %1: нижняя граница (%2) больше верхней (%3)"),
                         Translate("ProjectParams", r.What), std::to_string(r.Min), std::to_string(r.Max)));
}

} // namespace

void TAddParamState::PutInfo(TProjectInfo& record)
{
    // Built aside and committed whole, so a failing field leaves both copies as they were.
    TProjectInfo next = Copy;
    // A name left as shown keeps its stored form: the default name stays the same bytes in the
    // file whatever the language it was shown in.
    if (Controls.ProjName != ShownProjectName(Copy))
        next.Name = CutProjectName(Controls.ProjName);
    try {
        rt::utf8ToCp1251(next.Name); // the file keeps the name in Windows-1251
    } catch (const rt::EncodingError& e) {
        throw rt::EncodingError(Translate("ProjectParams", "Название проекта: ") + e.what());
    }
    next.Fog = Controls.FogCheck;
    next.Vibro = Controls.VibroCheck;
    next.ATempMin = rt::toI16(Controls.ATempMinEdit);
    next.BTempMin = rt::toI16(Controls.BTempMinEdit);
    next.ATempMax = rt::toI16(Controls.ATempMaxEdit);
    next.BTempMax = rt::toI16(Controls.BTempMaxEdit);
    next.HidMax = rt::toI16(Controls.HidMaxEdit);
    next.HidMin = rt::toI16(Controls.HidMinEdit);
    next.FloorDurab = rt::toU8(Controls.FloorDurabEdit);
    next.CeilDurab = rt::toU8(Controls.CeilDurabEdit);
    CheckRanges(next);
    Copy = next;
    record = Copy;
}

void AddParamOkClick(TAddParamState& state)
{
    EditAction([&] {
        state.PutInfo(Plan().Project);
        NameStep(StepParameters);
    });
    Ui().CaptionChanged(ShownProjectName(Plan().Project));
    state.Accepted = true;
}
