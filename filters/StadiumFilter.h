#ifndef VEX_FILTERS_STADIUMFILTER_H
#define VEX_FILTERS_STADIUMFILTER_H

#include "filters/Filter.h"

// The filter a search of stadiums starts from.
class StadiumFilter : public Filter
{
public:
    StadiumFilter() : Filter(11) {}
};

#endif
