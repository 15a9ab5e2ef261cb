/*
 * Builds one JSON object from the project record and the elements of a plan. The elements share
 * one data record type, though each kind uses only some of its fields, so a table says which
 * fields belong to which kinds and how to read them. ElementJson writes what all elements have and
 * then picks from the table by kind. A new record field shows up in the JSON only once it has a
 * row there.
 */
#include "export/PlanJson.h"

#include "export/Json.h"

#include <QJsonArray>

#include <algorithm>
#include <initializer_list>

namespace {

// The record fields that belong to each kind, under their own names.
struct TFieldColumn {
    const char* Name;
    std::initializer_list<uint8_t> Kinds;
    // A plain function pointer is enough, because the lambdas of the table capture nothing.
    QJsonValue (*Value)(const TElementData&);
};

// The field's name serves both as JSON key and as member access: KVARSEL_FIELD(FrameMaterial,
// kindWindow) gives the key "FrameMaterial", the kinds {kindWindow} and a function returning
// d.FrameMaterial. Renaming a member therefore renames the key that readers of the JSON see.
#define KVARSEL_FIELD(field, ...) {#field, {__VA_ARGS__}, [](const TElementData& d) { return QJsonValue(d.field); }}
const TFieldColumn FieldColumns[] = {
    KVARSEL_FIELD(ObjectType, kindOtherObject),
    KVARSEL_FIELD(Strength, kindWall, kindDoor, kindOtherObject),
    KVARSEL_FIELD(Colour, kindWall, kindDoor, kindWindow, kindOtherObject, kindProtectedObject, kindControlUnit),
    KVARSEL_FIELD(FrameMaterial, kindWindow),
    KVARSEL_FIELD(FrameDistance, kindWindow),
    KVARSEL_FIELD(HasGlassSensor, kindWindow),
    KVARSEL_FIELD(GlassSensorModel, kindWindow),
    KVARSEL_FIELD(HasCodeLock, kindDoor),
    KVARSEL_FIELD(CodeAttempts, kindDoor),
    KVARSEL_FIELD(CodeSymbols, kindDoor),
    KVARSEL_FIELD(CodeLength, kindDoor),
    KVARSEL_FIELD(LockStrength, kindDoor),
    KVARSEL_FIELD(Material, kindWall),
    KVARSEL_FIELD(Thickness, kindWall),
    KVARSEL_FIELD(Cost, kindProtectedObject, kindControlUnit),
    KVARSEL_FIELD(CostExcessive, kindProtectedObject),
    KVARSEL_FIELD(DetectorModel, kindMotionDetector, kindPerimeterDetector),
    KVARSEL_FIELD(FailureProbability, kindControlUnit),
    KVARSEL_FIELD(HasBattery, kindControlUnit),
};
#undef KVARSEL_FIELD

QJsonObject ProjectJson(const TProjectInfo& p)
{
    return QJsonObject{{"Name", JsonText(p.Name)}, {"FloorDurab", p.FloorDurab}, {"CeilDurab", p.CeilDurab},
                       {"ATempMin", p.ATempMin},   {"ATempMax", p.ATempMax},     {"BTempMin", p.BTempMin},
                       {"BTempMax", p.BTempMax},   {"HidMin", p.HidMin},         {"HidMax", p.HidMax},
                       {"Fog", p.Fog},             {"Vibro", p.Vibro}};
}

template <class E>
QJsonObject ElementJson(uint8_t kind, const E& e)
{
    QJsonArray corners;
    // Corners are numbered from 1 to 4, not from 0; each becomes a pair [X, Y].
    for (int i = 1; i <= 4; ++i)
        corners.append(QJsonArray{e.Corner(i).X, e.Corner(i).Y});
    QJsonObject o{{"Kind", kind},
                  {"Number", e.Number},
                  {"Corners", corners},
                  {"Description", JsonText(e.Description)},
                  {"Selected", e.Selected}};
    // A wall, for example, gets Strength, Colour, Material and Thickness and no other field of the
    // table. QJsonObject sorts its keys, so the order of the rows does not show in the output.
    for (const TFieldColumn& c : FieldColumns)
        if (std::ranges::find(c.Kinds, kind) != c.Kinds.end())
            o.insert(c.Name, c.Value(e.Data));
    return o;
}

} // namespace

QJsonObject PlanJson(const TPlanDocument& plan)
{
    QJsonArray elements;
    // The lambdas are generic so that one body serves lists of different element types; the kind
    // comes from the list, not from the element.
    ForEachListOrderB(
        plan, [&](const auto& list) { list.ForEach([&](const auto& e) { elements.append(ElementJson(list.KindCode, e)); }); });
    return QJsonObject{{"project", ProjectJson(plan.Project)}, {"elements", elements}};
}
