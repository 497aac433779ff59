#ifndef VEX_FILTERS_COMPETITIONFILTER_H
#define VEX_FILTERS_COMPETITIONFILTER_H

#include "filters/Filter.h"

// The filter a search of competitions starts from.
class CompetitionFilter : public Filter
{
public:
    CompetitionFilter() : Filter(10) {}
};

#endif
