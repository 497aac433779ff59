#ifndef VEX_PEOPLE_PERSONLANGUAGEARRAY_H
#define VEX_PEOPLE_PERSONLANGUAGEARRAY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "people/PersonLanguageLink.h"

#include <cstdint>

// A person's own list of its language links. The links belong to the
// Database's person language table, so the list never deletes them; it is
// not stored, and is rebuilt at every load.
class PersonLanguageArray : public DatabaseObjectArray<PersonLanguageLink, uint8_t, false>
{
    VEX_DECLARE_POOLED(PersonLanguageArray)

public:
    PersonLanguageArray() : DatabaseObjectArray(false) {}
    ~PersonLanguageArray() override;
};

#endif
