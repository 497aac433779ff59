#ifndef VEX_WORLD_CITYLABELS_H
#define VEX_WORLD_CITYLABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A city's coded bytes, in the order the editor lists them.
// The size of the population: 0 not set, then ranges of inhabitants.
extern const Vocabulary kInhabitantsRanges;

} // namespace vex

#endif
