#ifndef VEX_BENCH_SEARCHBENCH_H
#define VEX_BENCH_SEARCHBENCH_H

class Database;

// The search figures of the benchmark over the people of a loaded database:
// a name search through the search engine, the same names only folded and
// tested for containment, and a sort of all people by name.
struct SearchFigures
{
    double searchSeconds = 0;
    double scanSeconds = 0;
    double sortSeconds = 0;
    unsigned long people = 0;
    unsigned long found = 0;
    unsigned long scanned = 0; // names the scan found the text in
};

void MeasureSearch(Database& database, SearchFigures& figures);

#endif
