/*
 * Holds the stadium changes and removes references to deleted stadiums and teams from them. A
 * deleted stadium only empties fields, while a deleted team also takes its moves with it, since a
 * move means nothing without its team.
 */
#include "world/StadiumChangeTable.h"

#include "core/RecordTypes.h"
#include "world/Stadium.h"
#include "world/Team.h"

StadiumChangeTable::StadiumChangeTable()
    : DatabaseTable<StadiumChange>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void StadiumChangeTable::RemoveStadium(const Stadium* stadium)
{
    if (stadium == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        StadiumChange* change = GetAt(static_cast<int32_t>(i));
        if (change == nullptr)
            continue;
        // The three tests are independent because one change may name the same stadium in several
        // fields.
        if (change->GetCurrentStadium() == stadium)
            change->SetCurrentStadium(nullptr);
        if (change->GetNewStadium() == stadium)
            change->SetNewStadium(nullptr);
        if (change->GetAlternativeStadium() == stadium)
            change->SetAlternativeStadium(nullptr);
    }
}

void StadiumChangeTable::RemoveTeam(const Team* team)
{
    if (team == nullptr)
        return;
    // The walk runs backwards because RemoveRecord shrinks the table. With a count of 0 the test
    // fails before i is used.
    for (uint32_t i = GetCount(); i-- > 0;) {
        StadiumChange* change = GetAt(static_cast<int32_t>(i));
        if (change == nullptr || change->GetTeam() != team)
            continue;
        if (change->GetKind() == StadiumChange::kTeamMove)
            RemoveRecord(change);
        else
            change->SetTeam(nullptr);
    }
}
