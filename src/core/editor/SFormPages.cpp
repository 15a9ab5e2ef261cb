// The controls of each property page, top to bottom, for the window that lays them out.
#include "editor/SForm.h"

// Builds a fresh list on each call. An entry holds a name, the address of a control of this form,
// and the address of a group or null. The entries point at the controls rather than copy them, so
// a list is of use only while the form exists.
std::vector<TPageItem> TSelectForm::RoomPageItems(int page)
{
    switch (page) {
    case 1:
        return {{"WallMaterial", &WallMaterial, nullptr},
                {"ThicknessWall", &ThicknessWall, nullptr},
                {"WallDurability", &WallDurability, nullptr},
                {"WallColor", &WallColor, nullptr}};
    case 2:
        // CodeLock and the four controls after it name LockGroup; DoorDurab passes null because it
        // belongs to no group.
        return {{"DoorDurab", &DoorDurab, nullptr},        {"CodeLock", &CodeLock, &LockGroup},
                {"AttemptCode", &AttemptCode, &LockGroup}, {"AllSymbolCode", &AllSymbolCode, &LockGroup},
                {"KeyLench", &KeyLench, &LockGroup},       {"LockDurab", &LockDurab, &LockGroup}};
    case 3:
        return {{"MaterialWindow", &MaterialWindow, nullptr},
                {"DistanceWindow", &DistanceWindow, nullptr},
                {"WindowSensor", &WindowSensor, nullptr},
                {"ModelID", &ModelID, nullptr},
                {"ModelName", &ModelName, nullptr},
                {"SelectModelButton", &SelectModelButton, nullptr}};
    case 4:
        return {{"TypeFourBox", &TypeFourBox, nullptr},
                {"DurabFourBox", &DurabFourBox, nullptr},
                {"ColorFourBox", &ColorFourBox, nullptr}};
    case 5:
        return {{"CostObject", &CostObject, nullptr}, {"BigCostCheck", &BigCostCheck, nullptr}};
    // Room pages start at 1, so page 0 and numbers above 5 give an empty list, which a caller can
    // loop over without a special case.
    default:
        return {};
    }
}

// Device pages count from 0, unlike the room pages: page 1 is the perimeter detector here but the
// walls there, so the two numberings must not be mixed.
std::vector<TPageItem> TSelectForm::DevicePageItems(int page)
{
    switch (page) {
    case 0:
        // The identifier, the model and the select button stand outside MoveDetGroup; the five
        // entries between them name it.
        return {{"MoveDetID", &MoveDetID, nullptr},          {"MoveDetModel", &MoveDetModel, nullptr},
                {"Corn_revEdit", &Corn_revEdit, &MoveDetGroup}, {"Rad_RevEdit", &Rad_RevEdit, &MoveDetGroup},
                {"Ver_IEdit", &Ver_IEdit, &MoveDetGroup},     {"Ver_NEdit", &Ver_NEdit, &MoveDetGroup},
                {"CostEdit", &CostEdit, &MoveDetGroup},       {"SelectMoveDetButton1", &SelectMoveDetButton1, nullptr}};
    case 1:
        return {{"PerimDetID", &PerimDetID, nullptr},
                {"PerimDetModel", &PerimDetModel, nullptr},
                {"PerimDistance", &PerimDistance, &PerimDetGroup},
                {"PerimVer_IEdit", &PerimVer_IEdit, &PerimDetGroup},
                {"PerimVer_NEdit", &PerimVer_NEdit, &PerimDetGroup},
                {"PerimCost", &PerimCost, &PerimDetGroup},
                {"SelectPerimDetButton1", &SelectPerimDetButton1, nullptr}};
    case 2:
        return {{"Ver_BrEdit", &Ver_BrEdit, nullptr}, {"CostCB", &CostCB, nullptr}, {"APower", &APower, nullptr}};
    default:
        return {};
    }
}
