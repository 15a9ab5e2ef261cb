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
    static const char* const names[] = {QT_TRANSLATE_NOOP("ElementKinds", "Стена"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Дверь (ворота)"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Окно"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Прочий объект"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Охраняемый объект"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Детектор движения"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Система периметральной охраны"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Блок управления"),
                                        QT_TRANSLATE_NOOP("ElementKinds", "Элемент")};
    return Translate("ElementKinds", names[kind >= kindWall && kind <= kindControlUnit ? kind - 1 : 8]);
}

std::string ElementName(uint8_t kind, int32_t number) { return KindName(kind) + " " + std::to_string(number); }
