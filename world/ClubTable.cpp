/*
 * Passes the deletion of a person, club, team or stadium on to the clubs in the table, and each
 * club drops its own references.
 */
#include "world/ClubTable.h"

#include "core/RecordTypes.h"
#include "world/TableSweep.h"

ClubTable::ClubTable()
    : DatabaseTable<Club>(TableTraits(vex::RecordType::kClub, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked))
{
}

void ClubTable::RemovePerson(Person* person)
{
    vex::ForEachRecord(*this, [person](Club& club) { club.RemovePersonReferences(person); });
}

void ClubTable::RemoveClub(Club* club)
{
    // The sweep makes no exception for the club being deleted, which is also visited while it is
    // in the table.
    vex::ForEachRecord(*this, [club](Club& other) { other.RemoveClubReferences(club); });
}

void ClubTable::RemoveTeam(Team* team)
{
    vex::ForEachRecord(*this, [team](Club& club) { club.RemoveTeamReferences(team); });
}

void ClubTable::RemoveStadium(Stadium* stadium)
{
    vex::ForEachRecord(*this, [stadium](Club& club) { club.RemoveStadiumReferences(stadium); });
}
