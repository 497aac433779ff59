#ifndef VEX_FILTERS_MEDIASOURCEFILTER_H
#define VEX_FILTERS_MEDIASOURCEFILTER_H

#include "filters/Filter.h"

// The rules a search of media sources starts from, all inactive. Its first
// five rules all test the area a media source covers, each offering records
// of another table, so at most one of them can accept a media source.
class MediaSourceFilter : public Filter
{
public:
    MediaSourceFilter();
};

#endif
