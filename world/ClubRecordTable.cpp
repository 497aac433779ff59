#include "world/ClubRecordTable.h"

#include "world/TableSweep.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

ClubRecordTable::ClubRecordTable()
    : DatabaseTable<ClubRecord>(MakeTraits())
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
    if (team == nullptr)
        return;
    vex::ForEachRecord(*this, [team](ClubRecord& record) {
        if (record.GetOtherTeam() == team)
            record.SetOtherTeam(nullptr);
    });
}
