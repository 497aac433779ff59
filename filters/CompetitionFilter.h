#ifndef VEX_FILTERS_COMPETITIONFILTER_H
#define VEX_FILTERS_COMPETITIONFILTER_H

#include "filters/Filter.h"

// The rules a search of competitions starts from, all inactive.
class CompetitionFilter : public Filter
{
public:
    CompetitionFilter();
};

#endif
