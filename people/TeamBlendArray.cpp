/*
 * Passes the list itself to shared relationship helpers, which do the removing and the linking.
 */
#include "people/TeamBlendArray.h"

#include "people/RelationshipListOps.h"

VEX_IMPLEMENT_POOLED(TeamBlendArray, 1024)

void TeamBlendArray::RemoveAllTargeting(const DatabaseRecord* record)
{
    vex::RemoveRelationshipsTargeting(*this, record);
}

void TeamBlendArray::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpRelationships(*this, database, progress);
}
