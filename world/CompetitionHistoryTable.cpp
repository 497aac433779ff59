/*
 * Unlinks a deleted team or stadium from the history lines with one pass over the table, skipping
 * indexes for which GetAt gives null.
 */
#include "world/CompetitionHistoryTable.h"

#include "core/RecordTypes.h"

CompetitionHistoryTable::CompetitionHistoryTable()
    : DatabaseTable<CompetitionHistory>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void CompetitionHistoryTable::RemoveTeam(const Team* team)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (CompetitionHistory* line = GetAt(static_cast<int32_t>(i)))
            line->RemoveTeam(team);
    }
}

void CompetitionHistoryTable::RemoveStadium(const Stadium* stadium)
{
    // Lines without a stadium would match a null argument, so it is turned away first.
    if (stadium == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        CompetitionHistory* line = GetAt(static_cast<int32_t>(i));
        if (line != nullptr && line->GetStadium() == stadium)
            line->SetStadium(nullptr);
    }
}
