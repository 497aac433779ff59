#ifndef VEX_BENCH_PERSONBENCH_H
#define VEX_BENCH_PERSONBENCH_H

class Database;

// How long a person takes to come up in the main window, in milliseconds
// (medians): from a double click on a person's line in the search
// section's list of every person until the person's player data section
// is drawn, and from one person to the next in that section, chosen among
// the recent items.
struct PersonFigures
{
    unsigned long people = 0;
    double openMilliseconds = 0;
    double nextMilliseconds = 0;
};

// Needs the toolkit started, the editor's resources and column lists
// loaded, and the database loaded as the editor's one. False when a person
// did not come up.
bool MeasurePersonOpening(Database& database, PersonFigures& figures);

#endif
