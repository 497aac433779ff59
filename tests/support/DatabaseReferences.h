#ifndef VEX_TESTS_SUPPORT_DATABASEREFERENCES_H
#define VEX_TESTS_SUPPORT_DATABASEREFERENCES_H

#include <cstddef>
#include <map>
#include <string>

class Database;

// Every record that a table holds, or that a record, list or link object
// of the loaded database points at, each with the kind of its holder. A
// deleted record must appear nowhere; targets are compared by address
// only, so a record already deleted can be looked up safely. The walk
// reads stored pointers only: nothing it calls follows a pointer to
// another record.
class DatabaseReferences
{
public:
    explicit DatabaseReferences(const Database& database);

    // How many places hold the target (its own table counts as one).
    size_t Count(const void* target) const;
    // The holders of the target, "" when nothing holds it.
    std::string Holders(const void* target) const;

private:
    void Note(const void* target, const char* holder);
    void Tables(const Database& db);
    void People(const Database& db);
    void PersonLinkRecords(const Database& db);
    void ClubsAndTeams(const Database& db);
    void TeamRecords(const Database& db);
    void Nations(const Database& db);
    void WorldRecords(const Database& db);

    std::multimap<const void*, std::string> m_refs;
};

#endif
