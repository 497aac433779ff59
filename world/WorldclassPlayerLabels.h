#ifndef VEX_WORLD_WORLDCLASSPLAYERLABELS_H
#define VEX_WORLD_WORLDCLASSPLAYERLABELS_H

#include "core/Vocabulary.h"

#include <wx/string.h>

#include <cstdint>

namespace vex {

// A famous player's description and height class, in code order.
extern const Vocabulary kWorldclassPlayerTypes;
extern const Vocabulary kWorldclassPlayerHeights;

} // namespace vex

// Translated labels of a famous player's codes. Each answers false, leaving
// the text untouched, for a code without a label.
bool GetWorldclassPlayerTypeName(wxString& name, int16_t type);
// Height classes 1 "Small", 2 "Medium", 3 "Tall".
bool GetWorldclassPlayerHeightName(wxString& name, int8_t height);

#endif
