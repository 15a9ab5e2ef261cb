#include "dxf/DxfReader.h"

#include "dxf/DxfClean.h"
#include "dxf/DxfError.h"
#include "dxf/DxfShapes.h"
#include "platform/BinaryFile.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <variant>

namespace {

// One entity as the parser gave it, not yet placed: a path, or an insert of a block.
struct TInsertUse {
    std::string Block;
    TAffine Place;
};
struct TItem {
    std::string Layer;
    std::variant<TDxfPath, TInsertUse> Shape;
};

struct TBlock {
    TDxfPoint Base;
    std::vector<TItem> Items;
};

std::string Key(const std::string& name) { return QString::fromStdString(name).toUpper().toStdString(); }

class TCollector : public DL_CreationAdapter {
public:
    TDxfUnits Units = TDxfUnits::Unitless;
    std::vector<std::string> LayerNames;
    std::vector<TItem> Entities;
    std::map<std::string, TBlock> Blocks;
    std::vector<std::string> BlockNames; // as the file spells them, by key

    void setVariableInt(const std::string& key, int value, int) override
    {
        if (key != "$INSUNITS")
            return;
        switch (value) {
        case 1: Units = TDxfUnits::Inches; break;
        case 2: Units = TDxfUnits::Feet; break;
        case 4: Units = TDxfUnits::Millimetres; break;
        case 5: Units = TDxfUnits::Centimetres; break;
        case 6: Units = TDxfUnits::Metres; break;
        default: Units = TDxfUnits::Unitless; break;
        }
    }
    void addLayer(const DL_LayerData& data) override { LayerNames.push_back(data.name); }

    void addBlock(const DL_BlockData& data) override
    {
        Finish();
        Current = &Blocks[Key(data.name)];
        Current->Base = {data.bpx, data.bpy};
    }
    void endBlock() override
    {
        Finish();
        Current = nullptr;
    }

    void addLine(const DL_LineData& d) override
    {
        Finish();
        Add(TDxfPath{{{d.x1, d.y1}, {d.x2, d.y2}}});
    }
    void addArc(const DL_ArcData& d) override
    {
        Finish();
        Add(Ocs(ArcPath({d.cx, d.cy}, d.radius, d.angle1, d.angle2)));
    }
    void addCircle(const DL_CircleData& d) override
    {
        Finish();
        Add(Ocs(CirclePath({d.cx, d.cy}, d.radius)));
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        Finish();
        Pending = std::make_unique<TPolyline>();
        Pending->Closed = d.flags & 1;
        Pending->Mirrored = Mirrored();
        Pending->Layer = attributes.getLayer();
    }
    void addVertex(const DL_VertexData& d) override
    {
        if (Pending)
            Pending->Vertices.push_back({{d.x, d.y}, d.bulge});
    }
    void endSequence() override { Finish(); }
    void addInsert(const DL_InsertData& d) override
    {
        Finish();
        TAffine place = InsertPlace({d.ipx, d.ipy}, d.sx, d.sy, d.angle);
        if (Mirrored())
            place = MirrorX().Then(place);
        Items().push_back({attributes.getLayer(), TInsertUse{d.name, place}});
    }

    // The polyline still open, once its vertices are all in: at its SEQEND or the next entity.
    // (The parser's endSection() comes at the end of every entity, between a POLYLINE and its
    // vertices too.)
    void Finish()
    {
        if (!Pending)
            return;
        TDxfPath path = PolylinePath(Pending->Vertices, Pending->Closed);
        if (Pending->Mirrored)
            path = MirrorX().Apply(path);
        Items().push_back({Pending->Layer, std::move(path)});
        Pending.reset();
    }

private:
    struct TPolyline {
        std::vector<TBulgeVertex> Vertices;
        bool Closed = false, Mirrored = false;
        std::string Layer;
    };
    std::unique_ptr<TPolyline> Pending;
    TBlock* Current = nullptr;

    std::vector<TItem>& Items() { return Current ? Current->Items : Entities; }
    // An entity whose own plane faces away: its x axis runs the other way.
    bool Mirrored() { return getExtrusion() && getExtrusion()->getDirection()[2] < 0; }
    TDxfPath Ocs(TDxfPath path) { return Mirrored() ? MirrorX().Apply(path) : path; }
    void Add(TDxfPath path) { Items().push_back({attributes.getLayer(), std::move(path)}); }
};

// Places the collected entities into layers, expanding every insert.
class TExpander {
public:
    TExpander(const TCollector& c, TDxfDrawing& d) : Collected(c), Drawing(d)
    {
        for (const std::string& name : c.LayerNames)
            LayerOf(name);
    }

    void Run()
    {
        // Counted before anything is placed, so a small file that expands hugely costs nothing.
        long total = 0;
        for (const TItem& item : Collected.Entities)
            total = std::min(MaxDxfEntities + 1, total + Size(item));
        if (total > MaxDxfEntities)
            throw TDxfError(TooManyEntitiesText());
        for (const TItem& item : Collected.Entities) {
            // Layers are found by index and named by the items' own strings: a layer met for the
            // first time while a block expands moves the others.
            TDxfLayer& layer = Drawing.Layers[LayerOf(item.Layer)];
            ++layer.Entities;
            if (const auto* path = std::get_if<TDxfPath>(&item.Shape)) {
                Put(item.Layer, *path);
                continue;
            }
            const auto& use = std::get<TInsertUse>(item.Shape);
            const int index = int(layer.Inserts.size());
            layer.Inserts.push_back({use.Block, {}});
            Unit = {item.Layer, index};
            Expand(use, item.Layer);
            Unit.reset();
        }
    }

private:
    const TCollector& Collected;
    TDxfDrawing& Drawing;
    std::map<std::string, std::size_t> Index;
    std::vector<std::string> Stack; // the blocks being expanded, outermost first
    std::optional<std::pair<std::string, int>> Unit; // the top-level insert being expanded
    static constexpr std::size_t MaxNesting = 64;

    std::map<std::string, long> Sizes; // paths a block draws, by key

    // The paths an item draws once expanded, up to just over the limit; refuses a missing or
    // self-inserting block.
    long Size(const TItem& item)
    {
        const auto* use = std::get_if<TInsertUse>(&item.Shape);
        if (!use)
            return 1;
        const std::string key = Key(use->Block);
        const auto found = Collected.Blocks.find(key);
        if (found == Collected.Blocks.end())
            throw TDxfError(WithArgs(Translate("Dxf", "Вставка ссылается на блок «%1», которого нет в файле"), use->Block));
        if (std::ranges::find(Stack, key) != Stack.end())
            throw TDxfError(WithArgs(Translate("Dxf", "Блок «%1» вставляет сам себя"), use->Block));
        if (Stack.size() >= MaxNesting)
            throw TDxfError(Translate("Dxf", "Блоки вложены друг в друга слишком глубоко"));
        if (const auto known = Sizes.find(key); known != Sizes.end())
            return known->second;
        Stack.push_back(key);
        long size = 0;
        for (const TItem& inner : found->second.Items)
            size = std::min(MaxDxfEntities + 1, size + Size(inner));
        Stack.pop_back();
        return Sizes[key] = size;
    }

    std::size_t LayerOf(const std::string& name)
    {
        const auto [it, added] = Index.try_emplace(name, Drawing.Layers.size());
        if (added)
            Drawing.Layers.push_back({name, 0, {}, {}});
        return it->second;
    }

    void Put(const std::string& layerName, TDxfPath path)
    {
        if (path.Points.size() < 2)
            return; // a polyline without its vertices draws nothing
        const std::size_t layer = LayerOf(layerName);
        if (Unit) {
            const std::size_t owner = LayerOf(Unit->first);
            Drawing.Layers[owner].Inserts[std::size_t(Unit->second)].Paths.push_back(path);
            path.Insert = layer == owner ? Unit->second : -1;
        }
        Drawing.Layers[layer].Paths.push_back(std::move(path));
    }

    // The block's items, placed by `place`, on their layers; layer "0" takes the insert's layer.
    void Expand(const TInsertUse& use, const std::string& insertLayer, const TAffine& outer = TAffine{})
    {
        // Size() has checked every block on the way.
        const TBlock& block = Collected.Blocks.at(Key(use.Block));
        const TAffine place = TAffine::Translation(-block.Base.X, -block.Base.Y).Then(use.Place).Then(outer);
        for (const TItem& item : block.Items) {
            const std::string& layer = item.Layer == "0" || item.Layer.empty() ? insertLayer : item.Layer;
            if (const auto* path = std::get_if<TDxfPath>(&item.Shape))
                Put(layer, place.Apply(*path));
            else
                Expand(std::get<TInsertUse>(item.Shape), layer, place);
        }
    }
};

} // namespace

TDxfDrawing ReadDxf(std::string_view bytes)
{
    const std::string clean = CleanDxf(bytes);
    TCollector collector;
    std::istringstream stream(clean);
    DL_Dxf parser;
    bool read = false;
    try {
        read = parser.in(stream, &collector);
        collector.Finish();
    } catch (const std::exception&) {
        read = false;
    }
    if (!read)
        throw TDxfError(Translate("Dxf", "Файл DXF повреждён и не читается"));
    TDxfDrawing drawing;
    drawing.Units = collector.Units;
    TExpander(collector, drawing).Run();
    return drawing;
}

std::string ReadDxfBytes(const std::string& path)
{
    rt::BinaryFile file(path, rt::BinaryFile::Mode::Read);
    std::string bytes(std::size_t(file.size()), '\0');
    file.read(bytes.data(), bytes.size());
    return bytes;
}

TDxfDrawing ReadDxfFile(const std::string& path) { return ReadDxf(ReadDxfBytes(path)); }
