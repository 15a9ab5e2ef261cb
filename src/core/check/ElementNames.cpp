/*
 * Gives each finding kind a fixed, untranslated identifier and names an element reference by
 * handing its kind and number to another ElementName overload.
 */
#include "check/ElementNames.h"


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
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

std::string ElementName(const TElementRef& e) { return ElementName(e.Kind, e.Number); }
