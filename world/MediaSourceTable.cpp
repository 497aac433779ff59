/*
 * Sets the table's traits and clears links to deleted records by walking all sources and comparing
 * pointers. A deleted club needs both RemoveArea and RemoveClub, since it can be an area and a
 * list entry.
 */
#include "world/MediaSourceTable.h"

#include "core/RecordTypes.h"
#include "world/ClubUniqueArray.h"

MediaSourceTable::MediaSourceTable()
    : DatabaseTable<MediaSource>(
        TableTraits(vex::RecordType::kMediaSource, TableTraits::kNamed | TableTraits::kEdited | TableTraits::kLinked))
{
}

void MediaSourceTable::RemoveArea(const DatabaseRecord* record)
{
    if (record == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        MediaSource* source = GetAt(static_cast<int32_t>(i));
        // Only the area goes; the source keeps its scope.
        if (source != nullptr && source->GetArea() == record)
            source->SetArea(nullptr);
    }
}

void MediaSourceTable::RemoveClub(const Club* club)
{
    if (club == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        MediaSource* source = GetAt(static_cast<int32_t>(i));
        if (source == nullptr)
            continue;
        ClubUniqueArray& clubs = source->GetClubs();
        // Repeats until the club is no longer found, so duplicates go too.
        while (clubs.Index(club) >= 0)
            clubs.Remove(club);
    }
}
