/*
 * Builds a reverse index from the address of a record to the names of the places that hold it. The
 * constructor walks the record tables and then three link tables, and a NotingVisitor passes what
 * each object reports to the DatabaseReferences. Everything is gathered at construction, so later
 * changes to the database do not show.
 */
#include "support/DatabaseReferences.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "core/ReferenceVisitor.h"
#include "database/Database.h"
#include "people/CommonNameLink.h"
#include "people/CommonNameLinkTable.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonLanguageTable.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"

// Notes what a walk names into a DatabaseReferences.
class NotingVisitor : public ReferenceVisitor
{
public:
    explicit NotingVisitor(DatabaseReferences& refs) : m_refs(refs) {}
    void Written(const char* field, const void* target) override { Note(field, target); }
    void Held(const char* field, const void* target) override { Note(field, target); }
    void List(const char* field, bool filled) override
    {
        // A list reports only whether it has entries, so it adds to the field sets but not to the
        // holders.
        m_refs.m_seen.insert(field);
        if (filled)
            m_refs.m_set.insert(field);
    }

private:
    void Note(const char* field, const void* target)
    {
        // A field counts as seen even when its target is null, which separates a field that was
        // never set from one the walk does not report.
        m_refs.m_seen.insert(field);
        if (target != nullptr)
            m_refs.m_set.insert(field);
        m_refs.Note(target, field);
    }

    DatabaseReferences& m_refs;
};

namespace {

// The table's own hold is reported through the visitor, so the holder's name also enters the field
// sets once the table has an entry.
template <class Table> void WalkLinkTable(const Table& table, const char* holder, NotingVisitor& visitor)
{
    for (size_t i = 0; i < table.GetCount(); ++i) {
        visitor.Held(holder, table.GetAt(i));
        table.GetAt(i)->VisitReferences(visitor);
    }
}

} // namespace

DatabaseReferences::DatabaseReferences(const Database& database)
{
    NotingVisitor visitor(*this);
    for (const BaseDatabaseTable* table : database.GetRecordTables()) {
        for (uint32_t i = 0; i < table->GetCount(); ++i) {
            const DatabaseRecord* record = table->GetRecord(static_cast<int32_t>(i));
            // Written straight to the index and not through the visitor, so "its table" does not
            // appear among the fields.
            Note(record, "its table");
            if (record != nullptr)
                record->VisitReferences(visitor);
        }
    }
    WalkLinkTable(*database.GetClubLinkTable(), "club link table", visitor);
    WalkLinkTable(*database.GetPersonLanguageTable(), "person language table", visitor);
    WalkLinkTable(*database.GetCommonNameLinkTable(), "common name link table", visitor);
}

size_t DatabaseReferences::Count(const void* target) const
{
    return target == nullptr ? 0 : m_refs.count(target);
}

std::string DatabaseReferences::Holders(const void* target) const
{
    std::string holders;
    if (target == nullptr)
        return holders;
    // Entries with the same key keep the order in which they were added, so the holders are listed
    // in walk order.
    auto range = m_refs.equal_range(target);
    for (auto it = range.first; it != range.second; ++it)
        holders += it->second + "; ";
    return holders;
}

void DatabaseReferences::Note(const void* target, const std::string& holder)
{
    if (target != nullptr)
        m_refs.emplace(target, holder);
}
