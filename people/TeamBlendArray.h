#ifndef VEX_PEOPLE_TEAMBLENDARRAY_H
#define VEX_PEOPLE_TEAMBLENDARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "people/Relationship.h"

#include <cstdint>

class DatabaseTables;
class DatabaseProgress;
class DatabaseRecord;

// The second relationship list of a person's preferences, owned and
// counted with a u32. It is kept and written back, never shown.
class TeamBlendArray : public DatabaseObjectArray<Relationship, uint32_t, false>
{
    VEX_DECLARE_POOLED(TeamBlendArray)

public:
    TeamBlendArray() : DatabaseObjectArray(true) {}

    // Removes and deletes every entry whose target is the record.
    void RemoveAllTargeting(const DatabaseRecord* record);
    void LinkUp(DatabaseTables& database, DatabaseProgress* progress = nullptr);
};

#endif
