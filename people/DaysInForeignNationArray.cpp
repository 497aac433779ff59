/*
 * Passes link-up on to the entries of the list, skipping null slots; an empty list needs no work.
 */
#include "people/DaysInForeignNationArray.h"

VEX_IMPLEMENT_POOLED(DaysInForeignNationArray, 1024)

DaysInForeignNationArray::~DaysInForeignNationArray() = default;

void DaysInForeignNationArray::LinkUp(DatabaseTables& database)
{
    for (DaysInForeignNation* entry : m_items) {
        if (entry != nullptr)
            entry->LinkUp(database);
    }
}
