#ifndef VEX_BENCH_SEARCHBENCH_H
#define VEX_BENCH_SEARCHBENCH_H

class Database;

// The search figures of the benchmark over the people of a loaded database,
// each the median of five runs:
// - a name search as the search section runs it (the people's default
//   filter with the name rule), against a bare scan that folds and tests
//   exactly the name forms the search tests, taken out of the records
//   beforehand;
// - a sort of all people by name through the search, against a plain sort
//   of the same keys fetched beforehand.
struct SearchFigures
{
    double searchSeconds = 0;
    double scanSeconds = 0;
    double sortSeconds = 0;
    double keySortSeconds = 0;
    unsigned long people = 0;
    unsigned long found = 0;
    unsigned long scanned = 0; // names the scan found the text in
};

// False when the scan and the search did not find the same people: the
// floor would then not be the search's.
bool MeasureSearch(Database& database, SearchFigures& figures);

#endif
