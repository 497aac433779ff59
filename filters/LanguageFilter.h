#ifndef VEX_FILTERS_LANGUAGEFILTER_H
#define VEX_FILTERS_LANGUAGEFILTER_H

#include "filters/Filter.h"

// The rules a search of languages starts from, all inactive.
class LanguageFilter : public Filter
{
public:
    LanguageFilter();
};

#endif
