#ifndef VEX_WORLD_INJURYLABELS_H
#define VEX_WORLD_INJURYLABELS_H

#include "core/Vocabulary.h"

#include <wx/string.h>

#include <cstdint>

namespace vex {

// An injury's coded bytes, in the order the editor lists them.
extern const Vocabulary kInjuryCategories;
extern const Vocabulary kInjuryCauses;
extern const Vocabulary kInjurySeriousness;
extern const Vocabulary kInjuryAgeRules;
extern const Vocabulary kInjuryCommonSeasons;

} // namespace vex

// Translated labels of an injury's coded bytes. Each answers false, leaving
// the text untouched, for a code outside its table. The category is stored
// signed; it is looked up by its unsigned value (-1 is "Any", code 255).
bool GetInjuryCategoryName(uint8_t code, wxString& name);
bool GetInjuryCauseName(uint8_t code, wxString& name);
bool GetInjurySeriousnessName(uint8_t code, wxString& name);

#endif
