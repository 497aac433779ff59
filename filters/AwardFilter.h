#ifndef VEX_FILTERS_AWARDFILTER_H
#define VEX_FILTERS_AWARDFILTER_H

#include "filters/Filter.h"

// The rules a search of awards starts from, all inactive.
class AwardFilter : public Filter
{
public:
    AwardFilter();
};

#endif
