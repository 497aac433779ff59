#ifndef VEX_WORLD_CLUBLABELS_H
#define VEX_WORLD_CLUBLABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A club's coded bytes, in the order the editor lists them.
extern const Vocabulary kProfessionalStatuses;

} // namespace vex

#endif
