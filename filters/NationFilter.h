#ifndef VEX_FILTERS_NATIONFILTER_H
#define VEX_FILTERS_NATIONFILTER_H

#include "filters/Filter.h"

// The filter a search of nations starts from.
class NationFilter : public Filter
{
public:
    NationFilter() : Filter(6) {}
};

#endif
