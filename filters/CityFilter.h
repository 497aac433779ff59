#ifndef VEX_FILTERS_CITYFILTER_H
#define VEX_FILTERS_CITYFILTER_H

#include "filters/Filter.h"

// The filter a search of cities starts from.
class CityFilter : public Filter
{
public:
    CityFilter() : Filter(9) {}
};

#endif
