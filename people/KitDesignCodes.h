#ifndef VEX_PEOPLE_KITDESIGNCODES_H
#define VEX_PEOPLE_KITDESIGNCODES_H

#include "core/Vocabulary.h"

#include <wx/string.h>

// Kit-design codes 0 ("Not Set") to 33: the design byte of a kit's colours.
constexpr int kLastKitDesignCode = 33;

// The translated label of a kit design; false, text untouched, for a code
// without one. The code is taken as a signed byte.
bool GetKitDesignName(int code, wxString& text);

namespace vex {

// The kit designs with their labels, in code order.
extern const Vocabulary kKitDesigns;

} // namespace vex

#endif
