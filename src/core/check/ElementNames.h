#pragma once
// How the plan check names elements: the kind in the words the status line uses, and the number.
#include "check/Finding.h"
#include "model/ElementKinds.h"

#include <string>

// "Стена 3", "Дверь (ворота) 2", …; an unknown kind is "Элемент N".
std::string ElementName(const TElementRef& e);
