#ifndef VEX_WORLD_PERSONARRAY_H
#define VEX_WORLD_PERSONARRAY_H

#include "core/DatabaseRecordArray.h"
#include "core/PoolAllocator.h"

#include <cstdint>

class Person;

// Persons of a team or club by table index; the people table owns them.
class PersonArray : public DatabaseRecordArray<Person, uint8_t, false>
{
    VEX_DECLARE_POOLED(PersonArray)
public:
    PersonArray() = default;
    ~PersonArray() override;
};

#endif
