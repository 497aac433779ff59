#ifndef VEX_TESTS_PANELS_RECORDWALK_H
#define VEX_TESTS_PANELS_RECORDWALK_H

#include <wx/string.h>

#include <cstdint>
#include <vector>

class BaseDatabaseTable;
class Database;
class DatabaseRecord;

// Walking every record of a database the way the editor shows them.

// Records as the editor makes them, with nothing set that the user has not
// set yet: a person of every type (chosen in the details after Create), a
// retired person, and one record of every other kind a Create command
// makes, a reserve team included. Null for one that could not be made. The
// database is left unmodified.
std::vector<DatabaseRecord*> AddNewRecords(Database& db);

// The sections a record lists for itself, in tree order (a club's list
// also carries its teams' sections, which belong to the teams).
std::vector<uint32_t> OwnSections(DatabaseRecord* record);

// The record panel cache has a panel for the pair.
bool HasPanel(int recordType, uint32_t section);

// The records of a table in the order a walk takes them: those in first,
// then the first record of each shape (its class and the sections it
// offers: a person's type decides its data sections), then the rest.
std::vector<DatabaseRecord*> WalkingOrder(const BaseDatabaseTable* table, const std::vector<DatabaseRecord*>& first);
// Only the records in first and the first record of each shape.
std::vector<DatabaseRecord*> OnePerShape(const BaseDatabaseTable* table, const std::vector<DatabaseRecord*>& first);

// "type 3, #12 "Name", section prsd", for a failure's trace.
wxString DescribeShown(const DatabaseRecord* record, uint32_t section);

#endif
