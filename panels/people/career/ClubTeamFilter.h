#ifndef VEX_PANELS_CLUBTEAMFILTER_H
#define VEX_PANELS_CLUBTEAMFILTER_H

#include "filters/Filter.h"

// The fixed filter of a picker of club teams: a hidden rule that keeps the
// teams of clubs and leaves out national teams.
Filter MakeClubTeamFilter();

#endif
