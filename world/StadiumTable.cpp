/*
 * Sets up the stadium table and clears what stadiums hold of a deleted club, city or stadium. Each
 * clean-up walks the whole table and compares pointers, so it has to run while the pointer still
 * identifies the deleted record. No stadium is removed here, which is why a forward walk is
 * enough.
 */
#include "world/StadiumTable.h"

#include "core/RecordTypes.h"

StadiumTable::StadiumTable()
    : DatabaseTable<Stadium>(
        TableTraits(vex::RecordType::kStadium, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked))
{
}

void StadiumTable::RemoveClub(const Club* club)
{
    if (club == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        Stadium* stadium = GetAt(static_cast<int32_t>(i));
        if (stadium != nullptr && stadium->GetOwnerClub() == club)
            stadium->SetOwner(nullptr);
    }
}

void StadiumTable::RemoveCity(const City* city)
{
    if (city == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        Stadium* stadium = GetAt(static_cast<int32_t>(i));
        if (stadium != nullptr && stadium->GetCity() == city)
            stadium->SetCity(nullptr);
    }
}

void StadiumTable::RemoveStadium(const Stadium* deleted)
{
    if (deleted == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        Stadium* stadium = GetAt(static_cast<int32_t>(i));
        // Several stadiums can name the same neighbour, so the walk goes on after a match.
        if (stadium != nullptr && stadium->GetNearbyStadium() == deleted)
            stadium->SetNearbyStadium(nullptr);
    }
}
