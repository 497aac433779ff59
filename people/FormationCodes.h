#ifndef VEX_PEOPLE_FORMATIONCODES_H
#define VEX_PEOPLE_FORMATIONCODES_H

#include "core/Vocabulary.h"

#include <wx/string.h>

// Formation codes 0 ("<Not Set>") to 30.
constexpr int kLastFormationCode = 30;

// The translated label of a formation code; false, text untouched, for a
// code without one. The code is taken as an unsigned byte.
bool GetFormationName(int code, wxString& text);

namespace vex {

// The formation codes with their labels, in code order.
extern const Vocabulary kFormations;

} // namespace vex

#endif
