#include "world/TeamTable.h"

#include "filters/ClubFilter.h"
#include "world/Club.h"
#include "world/TableSweep.h"

TeamTable::TeamTable()
    : DatabaseTable<Team>(TableTraits(5, TableTraits::kEdited | TableTraits::kLinked))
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
