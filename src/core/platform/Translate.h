#pragma once
// Texts the user reads pass through Qt's translation. Russian is the source language, so with no
// translator installed every text stays exactly as written. `scripts/update-translations` finds
// the calls (and QT_TRANSLATE_NOOP marks for tables of texts) and keeps translations/*.ts current.
#include <string>

// The translation of a UTF-8 source text in its context, as UTF-8.
std::string Translate(const char* context, const char* source);
