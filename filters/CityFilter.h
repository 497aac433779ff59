#ifndef VEX_FILTERS_CITYFILTER_H
#define VEX_FILTERS_CITYFILTER_H

#include "filters/Filter.h"

// The rules a search of cities starts from, all inactive.
class CityFilter : public Filter
{
public:
    CityFilter();
};

#endif
