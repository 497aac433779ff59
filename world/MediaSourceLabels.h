#ifndef VEX_WORLD_MEDIASOURCELABELS_H
#define VEX_WORLD_MEDIASOURCELABELS_H

#include "core/Vocabulary.h"

#include <wx/string.h>

#include <cstdint>

namespace vex {

// A media source's coded bytes, in the order the editor lists them.
extern const Vocabulary kMediaSourceTypes;
extern const Vocabulary kMediaSourcePeriods;
extern const Vocabulary kMediaSourceScopes;

} // namespace vex

// Translated labels of a media source's coded bytes. Each answers false,
// leaving the text untouched, for a code outside its table.
bool GetMediaSourceTypeName(uint8_t code, wxString& name);
bool GetMediaSourcePeriodName(uint8_t code, wxString& name);
bool GetMediaSourceScopeName(uint8_t code, wxString& name);

#endif
