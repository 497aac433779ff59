/*
 * Sets the table up as named and linked, and passes a deleted team on to the competitions one by
 * one, skipping null slots.
 */
#include "world/CompetitionTable.h"

#include "core/RecordTypes.h"

CompetitionTable::CompetitionTable()
    : DatabaseTable<Competition>(TableTraits(vex::RecordType::kCompetition, TableTraits::kNamed | TableTraits::kLinked))
{
}

void CompetitionTable::RemoveTeam(const Team* team)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (Competition* competition = GetAt(static_cast<int32_t>(i)))
            competition->RemoveRegisteredTeam(team);
    }
}
