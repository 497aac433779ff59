/*
 * Holds the team records and, when a person, stadium or club goes, walks them all so that each
 * team drops its reference.
 */
#include "world/TeamTable.h"

#include "core/RecordTypes.h"
#include "world/Club.h"
#include "world/TableSweep.h"

TeamTable::TeamTable()
    : DatabaseTable<Team>(TableTraits(vex::RecordType::kTeam, TableTraits::kEdited | TableTraits::kLinked))
{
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
    // Converted once to the base type that GetContainer() is compared with; teams with a different
    // container keep theirs.
    const TeamContainer* container = club;
    vex::ForEachRecord(*this, [container](Team& team) {
        if (team.GetContainer() == container)
            team.SetContainer(nullptr);
    });
}
