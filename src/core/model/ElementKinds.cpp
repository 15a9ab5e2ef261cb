#include "model/ElementKinds.h"

#include "platform/Errors.h"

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
    static const char* const names[] = {"Стена",
                                        "Дверь (ворота)",
                                        "Окно",
                                        "Прочий объект",
                                        "Охраняемый объект",
                                        "Детектор движения",
                                        "Система периметральной охраны",
                                        "Блок управления"};
    return kind >= kindWall && kind <= kindControlUnit ? names[kind - 1] : "Элемент";
}

std::string ElementName(uint8_t kind, int32_t number) { return KindName(kind) + " " + std::to_string(number); }
