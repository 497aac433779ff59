#ifndef VEX_WORLD_MEDIASOURCELABELS_H
#define VEX_WORLD_MEDIASOURCELABELS_H

#include <wx/string.h>

#include <cstdint>

// Translated labels of a media source's coded bytes. Each answers false,
// leaving the text untouched, for a code outside its table.
bool GetMediaSourceTypeName(uint8_t code, wxString& name);
bool GetMediaSourcePeriodName(uint8_t code, wxString& name);
bool GetMediaSourceScopeName(uint8_t code, wxString& name);

#endif
