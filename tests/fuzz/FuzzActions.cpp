#include "FuzzActions.h"

#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "editor/EditorActions.h"
#include "editor/SaveLoad.h"
#include "platform/Errors.h"
#include "platform/UiServices.h"
#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Waves.h"

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Messages are the expected results here; printing each would drown the fuzzer's own output.
class QuietUi : public UiServices {
public:
    QuietUi() { SetUiServices(this); }
    void ShowError(const std::string&) override {}
    void ShowInfo(const std::string&, const std::string&) override {}
};

struct Scratch {
    QuietUi Ui;
    QTemporaryDir Dir;
    std::string path(const char* name) const { return Dir.filePath(name).toStdString(); }
};

Scratch& scratch()
{
    static Scratch s;
    return s;
}

std::string WriteInput(const uint8_t* data, std::size_t size)
{
    const std::string path = scratch().path("input.skv");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

std::vector<char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh program state, as the command-line tool starts each command.
bool LoadFresh(const std::string& path)
{
    DrawSurface.InitSurface();
    ClearAll();
    WaveList.Waves.clear();
    try {
        LoadProject(path);
        return true;
    } catch (const rt::RunError&) {
        return false;
    }
}

// Saves what is loaded; a run-time error (a record the file cannot hold) ends the action.
bool Save(const std::string& path)
{
    try {
        SaveProject(path);
        return true;
    } catch (const rt::RunError&) {
        return false;
    }
}

} // namespace

void LoadSaveLoad(const uint8_t* data, std::size_t size)
{
    const std::string first = scratch().path("first.skv"), second = scratch().path("second.skv");
    if (!LoadFresh(WriteInput(data, size)) || !Save(first))
        return;
    if (!LoadFresh(first))
        throw std::logic_error("a saved project does not load back");
    if (!Save(second) || ReadAll(first) != ReadAll(second))
        throw std::logic_error("a project saved after loading it back is not the one saved before");
}

void AnalyseAndTick(const uint8_t* data, std::size_t size)
{
    if (!LoadFresh(WriteInput(data, size)))
        return;
    try {
        ResetAnalysis(Analysis);
        RunAnalysis(Analysis, false);
        PrepareReport(Analysis, ".");
    } catch (const rt::RunError&) {
    }
    try {
        // As the wave command runs it: a visible area of 800 x 600 at 1:1, then the ticks.
        DrawSurface.Extend(800, 600);
        UnselectAllAndRedraw();
        DrawSurface.SaveToBack();
        int32_t counter = 10000;
        for (int i = 0; i < 3; ++i)
            WaveAnimationStep(counter);
    } catch (const rt::RunError&) {
    }
}
