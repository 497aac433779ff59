#ifndef VEX_BENCH_LISTBENCH_H
#define VEX_BENCH_LISTBENCH_H

#include <wx/string.h>

class Database;

// The result list's figures over the people of a loaded database, in a
// search panel as the search section shows it: a search of every person
// until the first page of the list is drawn against the same search in the
// data library alone, a header click sorting every row by name and by club
// against sorting the same values fetched beforehand, and drawing another
// page of the list.
struct ListFigures
{
    unsigned long rows = 0;
    double listSeconds = 0;
    double searchSeconds = 0;
    double nameClickSeconds = 0;
    double nameKeySortSeconds = 0;
    double clubClickSeconds = 0;
    double clubKeySortSeconds = 0;
    double pageMilliseconds = 0;
};

// Needs the toolkit started and the editor's resources loaded; the column
// lists are read from dataFolder. False when the panel could not be built.
bool MeasureLists(Database& database, const wxString& dataFolder, ListFigures& figures);

#endif
