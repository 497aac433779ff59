#ifndef VEX_PEOPLE_RELATIONSHIPLISTOPS_H
#define VEX_PEOPLE_RELATIONSHIPLISTOPS_H

#include "core/DatabaseProgress.h"
#include "people/Relationship.h"

#include <cstddef>
#include <cstdint>

class Database;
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

template <class List> void LinkUpRelationships(List& list, Database& database, DatabaseProgress* progress)
{
    const size_t count = list.GetCount();
    if (progress != nullptr)
        progress->BeginPart(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        if (Relationship* relationship = list.GetAt(i))
            relationship->LinkUp(database);
        if (progress != nullptr)
            progress->SetPartValue(static_cast<int32_t>(i + 1));
    }
}

} // namespace vex

#endif
