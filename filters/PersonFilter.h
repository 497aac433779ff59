#ifndef VEX_FILTERS_PERSONFILTER_H
#define VEX_FILTERS_PERSONFILTER_H

#include "filters/Filter.h"

// The filter a search of people starts from.
class PersonFilter : public Filter
{
public:
    PersonFilter() : Filter(3) {}
};

#endif
