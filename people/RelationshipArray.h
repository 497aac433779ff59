#ifndef VEX_PEOPLE_RELATIONSHIPARRAY_H
#define VEX_PEOPLE_RELATIONSHIPARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "people/Relationship.h"

#include <cstdint>

class DatabaseTables;
class DatabaseProgress;
class DatabaseRecord;

// The owned relationships of a club, a nation or a person, counted with
// one byte on file, so at most 255.
class RelationshipArray : public DatabaseObjectArray<Relationship, uint8_t, false>
{
    VEX_DECLARE_POOLED(RelationshipArray)

public:
    RelationshipArray() : DatabaseObjectArray(true) {}

    // Removes and deletes every entry whose target is the record.
    void RemoveAllTargeting(const DatabaseRecord* record);
    void LinkUp(DatabaseTables& database, DatabaseProgress* progress = nullptr);
};

#endif
