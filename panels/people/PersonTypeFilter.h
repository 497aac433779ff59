#ifndef VEX_PANELS_PERSONTYPEFILTER_H
#define VEX_PANELS_PERSONTYPEFILTER_H

#include "filters/Filter.h"

// The fixed filters of the pickers of a club's or team's people: a hidden
// rule on the person type. Staff are picked among non-players, players
// among players; a player/non-player passes both.
Filter MakeNonPlayerFilter();
Filter MakePlayerFilter();

#endif
