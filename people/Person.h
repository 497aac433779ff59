#ifndef VEX_PEOPLE_PERSON_H
#define VEX_PEOPLE_PERSON_H

#include "core/DatabaseRecord.h"

#include <cstdint>

// The base of every record of the people table: actual persons (players,
// non-players, officials) and retired persons.
class Person : public DatabaseRecord
{
public:
    // The people table's record factory: kinds 1 to 4 give an ActualPerson
    // of that person type, 5 a RetiredPerson, anything else null.
    static Person* Create(uint8_t kind);

    int GetRecordType() const override { return 3; }
    int GetDeleteRule() const override { return 1; }

    // The name award histories and club records keep for the person: first
    // and second name, else the second name, else the common name.
    virtual void GetFullDisplayName(wxString& name) const { name.clear(); }

protected:
    Person() = default;
};

#endif
