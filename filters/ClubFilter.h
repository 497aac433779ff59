#ifndef VEX_FILTERS_CLUBFILTER_H
#define VEX_FILTERS_CLUBFILTER_H

#include "filters/Filter.h"

// The filter a search of clubs starts from.
class ClubFilter : public Filter
{
public:
    ClubFilter() : Filter(4) {}
};

#endif
