#ifndef VEX_FILTERS_STADIUMFILTER_H
#define VEX_FILTERS_STADIUMFILTER_H

#include "filters/Filter.h"

// The rules a search of stadiums starts from, all inactive.
class StadiumFilter : public Filter
{
public:
    StadiumFilter();
};

#endif
