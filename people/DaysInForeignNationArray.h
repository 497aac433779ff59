/*
 * Declares the list that ExtraPlayingData embeds, adding link-up to what the array base provides.
 */
#ifndef VEX_PEOPLE_DAYSINFOREIGNNATIONARRAY_H
#define VEX_PEOPLE_DAYSINFOREIGNNATIONARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "people/DaysInForeignNation.h"

#include <cstdint>

class DatabaseTables;

// The foreign-nation days of a player, owned; u8 count on file.
class DaysInForeignNationArray : public DatabaseObjectArray<DaysInForeignNation, uint8_t, false>
{
    VEX_DECLARE_POOLED(DaysInForeignNationArray)

public:
    DaysInForeignNationArray() : DatabaseObjectArray(true) {}
    ~DaysInForeignNationArray() override;

    // The database must already hold the nations, since an entry finds its own by unique ID.
    void LinkUp(DatabaseTables& database);
};

#endif
