#include "world/TeamTable.h"

#include "filters/ClubFilter.h"
#include "world/Club.h"
#include "world/TableSweep.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 5;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

TeamTable::TeamTable()
    : DatabaseTable<Team>(MakeTraits())
{
}

Filter TeamTable::GetDefaultFilter() const
{
    return ClubFilter();
}

void TeamTable::RemovePerson(Person* person)
{
    if (person != nullptr)
        vex::ForEachRecord(*this, [person](Team& team) { team.RemovePerson(person); });
}

void TeamTable::RemoveStadium(Stadium* stadium)
{
    if (stadium != nullptr)
        vex::ForEachRecord(*this, [stadium](Team& team) { team.ClearStadium(stadium); });
}

void TeamTable::RemoveClub(Club* club)
{
    if (club == nullptr)
        return;
    const TeamContainer* container = club;
    vex::ForEachRecord(*this, [container](Team& team) {
        if (team.GetContainer() == container)
            team.SetContainer(nullptr);
    });
}
