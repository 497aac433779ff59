#ifndef VEX_WORLD_INJURYLABELS_H
#define VEX_WORLD_INJURYLABELS_H

#include <wx/string.h>

#include <cstdint>

// Translated labels of an injury's coded bytes. Each answers false, leaving
// the text untouched, for a code outside its table. The category is stored
// signed; it is looked up by its unsigned value (-1 is "Any", code 255).
bool GetInjuryCategoryName(uint8_t code, wxString& name);
bool GetInjuryCauseName(uint8_t code, wxString& name);
bool GetInjurySeriousnessName(uint8_t code, wxString& name);

#endif
