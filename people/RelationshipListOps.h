#ifndef VEX_PEOPLE_RELATIONSHIPLISTOPS_H
#define VEX_PEOPLE_RELATIONSHIPLISTOPS_H

#include "core/DatabaseProgress.h"
#include "core/LinkUpEach.h"
#include "people/Relationship.h"

#include <cstddef>
#include <cstdint>

class DatabaseTables;
class DatabaseRecord;

// What the two relationship lists (byte- and u32-counted) do alike.
namespace vex {

// Removes, and deletes, every entry that targets the record. Walks from the
// last entry so that the indices still to be visited stay valid.
template <class List> void RemoveRelationshipsTargeting(List& list, const DatabaseRecord* record)
{
    for (size_t i = list.GetCount(); i-- > 0;) {
        const Relationship* relationship = list.GetAt(i);
        if (relationship != nullptr && relationship->GetTarget() == record)
            list.RemoveAt(i);
    }
}

template <class List> void LinkUpRelationships(List& list, DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpEach(list.GetCount(), [&list](size_t i) { return list.GetAt(i); }, database, progress);
}

} // namespace vex

#endif
