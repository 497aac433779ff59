/*
 * Turns a history kind into the base name and list type that handle its files. Loading and saving
 * each build a temporary HistoryLinkedList on the database, make one call on it and return its
 * result unchanged.
 */
#include "core/HistoryFiles.h"

#include "core/HistoryLinkedList.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PlayingHistoryEntry.h"

namespace {

const char* const kSuffixes[kHistoryFileCount] = {"_index", "_id", "_dt"};
const char* const kExtension = ".dat";

const char* BaseName(HistoryKind kind)
{
    return kind == HistoryKind::Playing ? "pl_hist" : "non_pl_hist";
}

} // namespace

wxString HistoryFileName(HistoryKind kind, int which)
{
    // The value of which must be 0, 1 or 2, as it indexes kSuffixes; NonPlaying with 1 gives
    // "non_pl_hist_id.dat".
    return wxString(BaseName(kind)) + kSuffixes[which] + kExtension;
}

bool LoadHistoryFiles(Database& database, HistoryKind kind, const wxFileName& folder, DatabaseProgress* progress)
{
    // The entry type is a template argument, fixed at compile time, so each kind needs its own
    // branch.
    if (kind == HistoryKind::Playing)
        return HistoryLinkedList<PlayingHistoryEntry>(BaseName(kind), kExtension, &database).Load(folder, progress);
    return HistoryLinkedList<NonPlayingHistoryEntry>(BaseName(kind), kExtension, &database).Load(folder, progress);
}

bool SaveHistoryFiles(Database& database, HistoryKind kind, const wxFileName& folder, DatabaseProgress* progress)
{
    if (kind == HistoryKind::Playing)
        return HistoryLinkedList<PlayingHistoryEntry>(BaseName(kind), kExtension, &database).Save(folder, progress);
    return HistoryLinkedList<NonPlayingHistoryEntry>(BaseName(kind), kExtension, &database).Save(folder, progress);
}
