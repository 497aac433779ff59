#ifndef VEX_TESTS_SUPPORT_NATIONWITHTEAM_H
#define VEX_TESTS_SUPPORT_NATIONWITHTEAM_H

class Database;
class Nation;

// A new nation with its national team, both added to the database's
// tables, as a person's nationality or a nation contract needs one.
Nation* AddNationWithTeam(Database& database);

#endif
