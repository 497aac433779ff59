#ifndef VEX_PEOPLE_PERSONTYPELABELS_H
#define VEX_PEOPLE_PERSONTYPELABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A person's type, in the order the editor lists it.
extern const Vocabulary kPersonTypes;

} // namespace vex

#endif
