#ifndef VEX_WORLD_TEAMLABELS_H
#define VEX_WORLD_TEAMLABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A team's coded bytes, in the order the editor lists them.
// The types a club's other teams can take; the main team's type has no entry.
extern const Vocabulary kTeamTypes;

} // namespace vex

#endif
