/*
 * Passes link-up on to the entries and removes those of a deleted team.
 */
#include "world/CompetitionRegisteredTeamArray.h"

VEX_IMPLEMENT_POOLED(CompetitionRegisteredTeamArray, 50)

CompetitionRegisteredTeamArray::~CompetitionRegisteredTeamArray() = default;

void CompetitionRegisteredTeamArray::LinkUp(DatabaseTables& database)
{
    for (CompetitionRegisteredTeam* entry : m_items)
        entry->LinkUp(database);
}

void CompetitionRegisteredTeamArray::RemoveTeam(const Team* team)
{
    if (team == nullptr)
        return;
    // Counting down, a removal shifts only entries already checked. The index is tested before it
    // drops, as an unsigned one cannot go below 0.
    for (size_t i = GetCount(); i-- > 0;) {
        if (m_items[i]->GetTeam() == team)
            RemoveAt(i);
    }
}
