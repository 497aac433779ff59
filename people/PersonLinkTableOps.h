#ifndef VEX_PEOPLE_PERSONLINKTABLEOPS_H
#define VEX_PEOPLE_PERSONLINKTABLEOPS_H

#include <cstdint>

class Person;
class Team;

namespace vex {

// Removes, and deletes, every record of the table that names the person,
// walking from the last so that positions still to be visited stay valid.
// A person's own clean-up removes the records it links through its setters;
// this sweeps the rest (records of retired persons, an earlier duplicate
// that the person never linked), which would otherwise point at a deleted
// person.
template <class Table> void RemoveRecordsOfPerson(Table& table, const Person* person)
{
    if (person == nullptr)
        return;
    for (int32_t i = static_cast<int32_t>(table.GetCount()); i-- > 0;) {
        auto* record = table.GetAt(i);
        if (record != nullptr && record->GetPerson() == person)
            table.RemoveRecord(record);
    }
}

// The same sweep for the records that name a team being deleted (a loan or
// a future transfer no person links), after the persons' own clean-up.
template <class Table> void RemoveRecordsOfTeam(Table& table, const Team* team)
{
    if (team == nullptr)
        return;
    for (int32_t i = static_cast<int32_t>(table.GetCount()); i-- > 0;) {
        auto* record = table.GetAt(i);
        if (record != nullptr && record->GetTeam() == team)
            table.RemoveRecord(record);
    }
}

} // namespace vex

#endif
