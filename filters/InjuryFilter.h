#ifndef VEX_FILTERS_INJURYFILTER_H
#define VEX_FILTERS_INJURYFILTER_H

#include "filters/Filter.h"

// The rules a search of injuries starts from, all inactive.
class InjuryFilter : public Filter
{
public:
    InjuryFilter();
};

#endif
