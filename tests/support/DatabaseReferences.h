#ifndef VEX_TESTS_SUPPORT_DATABASEREFERENCES_H
#define VEX_TESTS_SUPPORT_DATABASEREFERENCES_H

#include <cstddef>
#include <map>
#include <set>
#include <string>

class Database;

// Every record that a table holds, or that a record, list or link object
// of the loaded database points at, each with the field that holds it, as
// the records' own reference walks (VisitReferences) name them. A deleted
// record must appear nowhere; targets are compared by address only, so a
// record already deleted can be looked up safely. The walk reads stored
// pointers only: nothing it calls follows a pointer to another record.
class DatabaseReferences
{
public:
    explicit DatabaseReferences(const Database& database);

    // How many places hold the target (its own table counts as one).
    size_t Count(const void* target) const;
    // The holders of the target, "" when nothing holds it.
    std::string Holders(const void* target) const;

    // Every field and list the walks named, and those that named a record
    // at least once (a list: held an entry).
    const std::set<std::string>& GetFieldsSeen() const { return m_seen; }
    const std::set<std::string>& GetFieldsSet() const { return m_set; }

private:
    friend class NotingVisitor;
    void Note(const void* target, const std::string& holder);

    std::multimap<const void*, std::string> m_refs;
    std::set<std::string> m_seen;
    std::set<std::string> m_set;
};

#endif
