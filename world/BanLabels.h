#ifndef VEX_WORLD_BANLABELS_H
#define VEX_WORLD_BANLABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A ban's type: the place in this list is the stored type (0 Global to 5
// International).
extern const Vocabulary kBanTypes;

} // namespace vex

#endif
