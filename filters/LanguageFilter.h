#ifndef VEX_FILTERS_LANGUAGEFILTER_H
#define VEX_FILTERS_LANGUAGEFILTER_H

#include "filters/Filter.h"

// The filter a search of languages starts from.
class LanguageFilter : public Filter
{
public:
    LanguageFilter() : Filter(15) {}
};

#endif
