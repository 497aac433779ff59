/*
 * Removes friendlies, and references to stadiums, without leaving pointers behind in the records
 * that remain.
 */
#include "world/InternationalFriendlyTable.h"

#include "core/RecordTypes.h"
#include "world/Nation.h"

InternationalFriendlyTable::InternationalFriendlyTable()
    : DatabaseTable<InternationalFriendly>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void InternationalFriendlyTable::DeleteFriendly(InternationalFriendly* friendly)
{
    if (friendly == nullptr)
        return;
    // Both nations let go first, since RemoveRecord deletes the friendly and their lists would
    // keep a dangling pointer.
    if (Nation* home = friendly->GetHomeNation())
        home->DetachFriendly(friendly);
    if (Nation* away = friendly->GetAwayNation())
        away->DetachFriendly(friendly);
    RemoveRecord(friendly);
}

void InternationalFriendlyTable::RemoveStadium(const Stadium* stadium)
{
    if (stadium == nullptr)
        return;
    // Clearing a stadium removes no record, so the count and the indexes hold throughout the loop.
    for (uint32_t i = 0; i < GetCount(); ++i) {
        InternationalFriendly* friendly = GetAt(static_cast<int32_t>(i));
        if (friendly != nullptr && friendly->GetStadium() == stadium)
            friendly->SetStadium(nullptr);
    }
}
