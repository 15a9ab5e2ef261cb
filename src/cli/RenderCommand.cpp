// render: the plan of a project file as a PNG picture, drawn as the canvas shows it in edit mode.
#include "Commands.h"
#include "Options.h"

#include "editor/EditorActions.h"
#include "editor/ListOrders.h"
#include "editor/SaveLoad.h"
#include "platform/BinaryFile.h"
#include "surface/DrawSurface.h"

#include <QBuffer>

#include <stdexcept>

namespace {

struct TRenderOptions {
    std::string Input;
    std::string Output;
    uint8_t Scale = 1;
};

TRenderOptions ParseRenderOptions(const TCliArgs& args)
{
    const TCliOptions options = ParseOptions(args, {"-o", "--scale"});
    RequireArgCount(options.Positional, 1, 1);
    TRenderOptions o{options.Positional[0], options.Required("-o")};
    if (const auto scale = options.Value("--scale")) {
        if (*scale != "1" && *scale != "2" && *scale != "4")
            throw UsageError("--scale must be 1, 2 or 4");
        o.Scale = static_cast<uint8_t>(std::stoi(*scale));
    }
    return o;
}

// Loads the plan and brings it into the state the picture shows: nothing selected.
void PreparePlan(const TRenderOptions& o)
{
    ClearAll();
    LoadProject(o.Input);
    ForEachListOrderB([](auto& list) { list.UnselectAll(); });
}

// The canvas in edit mode: a fresh surface at the scale, the grid as background, the plan over it.
QImage DrawPlan(const TRenderOptions& o)
{
    DrawSurface.InitSurface();
    DrawSurface.SetScale(o.Scale);
    PreparePlan(o);
    DrawSurface.ClearBack();
    DrawSurface.DrawBackground(GridColour);
    RedrawAll();
    return DrawSurface.FrontBitmap;
}

void WritePng(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("The picture could not be encoded as PNG");
    rt::BinaryFile file(path, rt::BinaryFile::Mode::Create);
    file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    file.close();
}

} // namespace

int RunRender(const TCliArgs& args, std::ostream&)
{
    const TRenderOptions o = ParseRenderOptions(args);
    WritePng(DrawPlan(o), o.Output);
    return 0;
}
