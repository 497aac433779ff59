#ifndef VEX_WORLD_STADIUMLABELS_H
#define VEX_WORLD_STADIUMLABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A stadium's coded bytes, in the order the editor lists them.
extern const Vocabulary kPitchTypes;
extern const Vocabulary kStadiumStates;
// Which matches a national team (or its U21 team) plays at the stadium.
extern const Vocabulary kNationalTeamUses;

} // namespace vex

#endif
