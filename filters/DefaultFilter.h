#ifndef VEX_FILTERS_DEFAULTFILTER_H
#define VEX_FILTERS_DEFAULTFILTER_H

#include "filters/Filter.h"

class BaseDatabaseTable;

namespace vex {

// The filter a new search of the table starts from: the filter of the
// table's record kind with every rule inactive (teams take the clubs'
// filter), or an empty one, which accepts every record, for a kind
// without a filter of its own.
Filter DefaultFilterOf(const BaseDatabaseTable& table);

} // namespace vex

#endif
