/*
 * Detaches club records from a person or team that is being deleted, by sweeping the table and
 * editing the matching records in place.
 */
#include "world/ClubRecordTable.h"

#include "core/RecordTypes.h"
#include "world/TableSweep.h"

ClubRecordTable::ClubRecordTable()
    : DatabaseTable<ClubRecord>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void ClubRecordTable::RemovePerson(Person* person)
{
    if (person == nullptr)
        return;
    vex::ForEachRecord(*this, [person](ClubRecord& record) {
        if (record.GetPerson() == person)
            record.ClearPerson();
    });
}

void ClubRecordTable::RemoveTeam(Team* team)
{
    // Null would match each record that has no other team, so it is turned away before the sweep.
    if (team == nullptr)
        return;
    vex::ForEachRecord(*this, [team](ClubRecord& record) {
        if (record.GetOtherTeam() == team)
            record.SetOtherTeam(nullptr);
    });
}
