/*
 * Hands removal by target and link-up to the shared list templates, so both kinds of relationship
 * list behave alike.
 */
#include "people/RelationshipArray.h"

#include "people/RelationshipListOps.h"

VEX_IMPLEMENT_POOLED(RelationshipArray, 1024)

void RelationshipArray::RemoveAllTargeting(const DatabaseRecord* record)
{
    vex::RemoveRelationshipsTargeting(*this, record);
}

void RelationshipArray::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpRelationships(*this, database, progress);
}
