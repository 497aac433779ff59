#include "world/NationTable.h"

#include "filters/NationFilter.h"
#include "world/TableSweep.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 6;
    traits.languageEntries = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

NationTable::NationTable() : DatabaseTable<Nation>(MakeTraits())
{
}

Filter NationTable::GetDefaultFilter() const
{
    return NationFilter();
}

void NationTable::ComputeNameRanges(Database&, DatabaseProgress*)
{
}

void NationTable::RemovePerson(Person* person)
{
    vex::ForEachRecord(*this, [person](Nation& nation) { nation.RemovePersonReferences(person); });
}

void NationTable::RemoveClub(Club* club)
{
    vex::ForEachRecord(*this, [club](Nation& nation) { nation.RemoveClubReferences(club); });
}

void NationTable::RemoveTeam(Team* team)
{
    vex::ForEachRecord(*this, [team](Nation& nation) { nation.RemoveTeamReferences(team); });
}

void NationTable::RemoveStadium(Stadium* stadium)
{
    vex::ForEachRecord(*this, [stadium](Nation& nation) { nation.RemoveStadiumReferences(stadium); });
}
