#include "FuzzActions.h"

#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "check/PlanCheck.h"
#include "document/ElementClipboard.h"
#include "dxf/DxfReader.h"
#include "editor/ClipboardEdit.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "import/DxfImport.h"
#include "document/PlanPicture.h"
#include "project/PlanFile.h"
#include "platform/Errors.h"
#include "platform/UiServices.h"
#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Waves.h"

#include <QMimeData>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <memory>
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

// A fresh plan and surface, as the command-line tool starts each command: loaded and drawn once.
std::unique_ptr<TPlanDocument> LoadFresh(const std::string& path)
{
    DrawSurface.InitSurface();
    WaveList.Waves.clear();
    auto plan = std::make_unique<TPlanDocument>();
    try {
        LoadProject(*plan, path);
        RedrawPlan(*plan);
        return plan;
    } catch (const rt::RunError&) {
        return nullptr;
    }
}

// Saves what is loaded; a run-time error (a record the file cannot hold) ends the action.
bool Save(TPlanDocument& plan, const std::string& path)
{
    try {
        SaveProject(plan, path);
        return true;
    } catch (const rt::RunError&) {
        return false;
    }
}

} // namespace

void LoadSaveLoad(const uint8_t* data, std::size_t size)
{
    const std::string first = scratch().path("first.skv"), second = scratch().path("second.skv");
    const auto plan = LoadFresh(WriteInput(data, size));
    if (!plan || !Save(*plan, first))
        return;
    const auto back = LoadFresh(first);
    if (!back)
        throw std::logic_error("a saved project does not load back");
    if (!Save(*back, second) || ReadAll(first) != ReadAll(second))
        throw std::logic_error("a project saved after loading it back is not the one saved before");
}

void AnalyseAndTick(const uint8_t* data, std::size_t size)
{
    const auto plan = LoadFresh(WriteInput(data, size));
    if (!plan)
        return;
    try {
        ResetAnalysis(Analysis, *plan);
        RunAnalysis(Analysis, *plan, false);
        PrepareReport(Analysis, *plan, ".");
    } catch (const rt::RunError&) {
    }
    try {
        // As the wave command runs it, with its visible area of 800 x 600.
        RunWithoutWindow(*plan, 800, 600, 3);
    } catch (const rt::RunError&) {
    }
}

void PasteAndSave(const uint8_t* data, std::size_t size)
{
    // A fresh editor on an empty plan, the mouse off the canvas.
    SelectForm.FormCreate();
    DrawSurface.InitSurface();
    Editor = {};
    auto payload = std::make_unique<QMimeData>();
    payload->setData(ElementsMimeType, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    scratch().Ui.SetClipboard(std::move(payload));
    if (!RunUserAction(PasteClipboard))
        return;
    const std::string path = scratch().path("pasted.skv");
    if (Save(Plan(), path) && !LoadFresh(path))
        throw std::logic_error("a plan with pasted elements does not load back");
}

void ReadAndImportDxf(const uint8_t* data, std::size_t size)
{
    try {
        const std::string_view bytes(reinterpret_cast<const char*>(data), size);
        const TDxfDrawing drawing = ReadDxf(bytes);
        TDxfImportOptions options;
        const TLayerRole roles[] = {TLayerRole::Walls, TLayerRole::Doors, TLayerRole::Windows, TLayerRole::Objects,
                                    TLayerRole::UnderlayOnly};
        for (std::size_t i = 0; i < drawing.Layers.size(); ++i)
            options.Roles[drawing.Layers[i].Name] = roles[i % std::size(roles)];
        TPlanDocument plan;
        ImportDxf(plan, drawing, options,
                  DxfUnderlay(drawing, QByteArray(bytes.data(), qsizetype(bytes.size())), "fuzz.dxf", options));
        (void)CheckPlan(plan);
    } catch (const rt::RunError&) {
        // A refused file or a drawing beyond the plan: the user reads why.
    }
}
