#include "world/CompetitionTable.h"

#include "filters/CompetitionFilter.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 10;
    traits.languageEntries = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

CompetitionTable::CompetitionTable() : DatabaseTable<Competition>(MakeTraits())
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
