/*
 * Gives each element kind its placement size and colour, its name and the record a new element
 * starts from. The starting record takes its colour from the placement entry unless the kind's own
 * case replaces it. An unknown kind raises an error for the placement and the record, whereas the
 * name falls back to a general word.
 */
#include "model/ElementKinds.h"

#include "platform/Errors.h"
#include "platform/Translate.h"

#include <QtGlobal>

TPlacement PlacementOf(uint8_t kind)
{
    switch (kind) {
    case kindWall: return {40, 10, false, 0};
    case kindDoor: return {40, 10, true, RGB(128, 0, 0)};
    case kindWindow: return {40, 10, true, RGB(0, 0, 255)};
    case kindOtherObject: return {40, 40, false, 0};
    case kindProtectedObject: return {20, 20, true, RGB(255, 0, 0)};
    case kindMotionDetector: return {40, 20, false, 0};
    case kindPerimeterDetector: return {40, 20, false, 0};
    case kindControlUnit: return {20, 20, true, RGB(255, 255, 0)};
    default: throw rt::RangeError();
    }
}

std::string KindName(uint8_t kind)
{
    // Source texts in the order of TElementKind, translated at each call, so the static table is
    // not tied to one interface language.
    static const char* const names[] = {QT_TRANSLATE_NOOP("ElementKinds", "Стена"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Дверь (ворота)"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Окно"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Прочий объект"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Охраняемый объект"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Детектор движения"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Система периметральной охраны"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Блок управления"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Элемент")};
    // Kinds 1 to 8 take entries 0 to 7, so a window (3) reads index 2; any other code reads the
    // general name at 8.
    return Translate("ElementKinds", names[kind >= kindWall && kind <= kindControlUnit ? kind - 1 : 8]);
}

std::string ElementName(uint8_t kind, int32_t number) { return KindName(kind) + " " + std::to_string(number); }

TElementData PaletteRecord(uint8_t kind)
{
    // Comes first so that a kind outside 1..8 throws here and never reaches the default case
    // below.
    const TPlacement placement = PlacementOf(kind);
    TElementData r;
    r.Kind = kind;
    r.Colour = static_cast<int32_t>(placement.Colour);
    switch (kind) {
    case kindWall:
        // An index into WallMaterialItems, 0 being its first entry.
        r.Material = 0;
        r.Thickness = 200;
        r.Strength = 90;
        r.Colour = static_cast<int32_t>(RGB(0, 0, 0));
        break;
    case kindDoor:
        r.Strength = 80;
        r.CodeAttempts = 3;
        r.CodeSymbols = 10;
        r.CodeLength = 6;
        r.LockStrength = 85;
        break;
    case kindWindow:
        r.FrameDistance = 500;
        r.GlassSensorModel = 1;
        break;
    case kindOtherObject:
        r.Strength = 70;
        // The placement entry fixes no colour for this kind, so the starting one is set here.
        r.Colour = static_cast<int32_t>(RGB(0, 128, 0));
        break;
    case kindProtectedObject: r.Cost = 100; break;
    case kindControlUnit: r.FailureProbability = 1; break;
    // Just the two detector kinds arrive here; their colour stays the 0 of the placement entry.
    default: r.DetectorModel = 1; break;
    }
    return r;
}
