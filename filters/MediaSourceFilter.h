#ifndef VEX_FILTERS_MEDIASOURCEFILTER_H
#define VEX_FILTERS_MEDIASOURCEFILTER_H

#include "filters/Filter.h"

// The filter a search of media sources starts from.
class MediaSourceFilter : public Filter
{
public:
    MediaSourceFilter() : Filter(14) {}
};

#endif
