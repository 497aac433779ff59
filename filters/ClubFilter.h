#ifndef VEX_FILTERS_CLUBFILTER_H
#define VEX_FILTERS_CLUBFILTER_H

#include "filters/Filter.h"

// The rules a search of clubs or of teams starts from, all inactive. Its own
// rules take a team's club for club fields and a club's main team for team
// fields, so the filter serves both tables.
class ClubFilter : public Filter
{
public:
    ClubFilter();
};

#endif
