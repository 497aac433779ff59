#ifndef VEX_FILTERS_PERSONFILTER_H
#define VEX_FILTERS_PERSONFILTER_H

#include "filters/Filter.h"

// The rules a search of people starts from, all inactive: ratings and
// reputations, personal details, links, states, type and job, and one range
// for every attribute of players and non-players.
class PersonFilter : public Filter
{
public:
    PersonFilter();
};

#endif
