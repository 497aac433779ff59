#ifndef VEX_FILTERS_SEARCHTABLE_H
#define VEX_FILTERS_SEARCHTABLE_H

class BaseDatabaseTable;
class DBRecordArray;
class DatabaseProgress;
class Filter;

namespace vex {

// Fills results with the searchable records of the table that both filters
// accept, in table order; the progress (if any) is told "Searching" and
// steps once per searchable record.
void SearchTable(const BaseDatabaseTable& table, const Filter& fixedFilter, const Filter& searchFilter,
                 DBRecordArray& results, DatabaseProgress* progress);

} // namespace vex

#endif
