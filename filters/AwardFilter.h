#ifndef VEX_FILTERS_AWARDFILTER_H
#define VEX_FILTERS_AWARDFILTER_H

#include "filters/Filter.h"

// The filter a search of awards starts from.
class AwardFilter : public Filter
{
public:
    AwardFilter() : Filter(16) {}
};

#endif
