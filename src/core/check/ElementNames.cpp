#include "check/ElementNames.h"

#include "model/ElementData.h"

const char* FindingKindId(TFindingKind kind)
{
    switch (kind) {
    case TFindingKind::OpeningOnWall: return "opening-on-wall";
    case TFindingKind::WallGap: return "wall-gap";
    case TFindingKind::UnenclosedTarget: return "unenclosed-target";
    case TFindingKind::DetectorInBarrier: return "detector-in-barrier";
    case TFindingKind::UnknownModel: return "unknown-model";
    case TFindingKind::Duplicate: return "duplicate";
    }
    return "unknown";
}

std::string ElementName(uint8_t kind, int32_t number)
{
    static const char* const names[] = {"Стена",
                                        "Дверь (ворота)",
                                        "Окно",
                                        "Прочий объект",
                                        "Охраняемый объект",
                                        "Детектор движения",
                                        "Система периметральной охраны",
                                        "Блок управления"};
    const char* name = kind >= kindWall && kind <= kindControlUnit ? names[kind - 1] : "Элемент";
    return std::string(name) + " " + std::to_string(number);
}

std::string ElementName(const TElementRef& e) { return ElementName(e.Kind, e.Number); }
