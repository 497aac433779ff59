#ifndef VEX_FILTERS_NATIONFILTER_H
#define VEX_FILTERS_NATIONFILTER_H

#include "filters/Filter.h"

// The rules a search of nations starts from, all inactive.
class NationFilter : public Filter
{
public:
    NationFilter();
};

#endif
