#ifndef VEX_WORLD_NATIONLABELS_H
#define VEX_WORLD_NATIONLABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A nation's coded bytes, in the order the editor lists them.
extern const Vocabulary kStatesOfDevelopment;
extern const Vocabulary kGameImportances;

} // namespace vex

#endif
