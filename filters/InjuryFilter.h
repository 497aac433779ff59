#ifndef VEX_FILTERS_INJURYFILTER_H
#define VEX_FILTERS_INJURYFILTER_H

#include "filters/Filter.h"

// The filter a search of injuries starts from.
class InjuryFilter : public Filter
{
public:
    InjuryFilter() : Filter(13) {}
};

#endif
