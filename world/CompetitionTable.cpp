#include "world/CompetitionTable.h"

#include "core/RecordTypes.h"
#include "filters/CompetitionFilter.h"

CompetitionTable::CompetitionTable()
    : DatabaseTable<Competition>(TableTraits(vex::RecordType::kCompetition, TableTraits::kNamed | TableTraits::kLinked))
{
}

Filter CompetitionTable::GetDefaultFilter() const
{
    return CompetitionFilter();
}

void CompetitionTable::RemoveTeam(const Team* team)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (Competition* competition = GetAt(static_cast<int32_t>(i)))
            competition->RemoveRegisteredTeam(team);
    }
}
