/*
 * Turns the run-time history kind into the matching entry type, then loads or saves through a
 * HistoryLinkedList that lives for just that call.
 */
#include "database/HistoryFiles.h"

#include "database/HistoryLinkedList.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PlayingHistoryEntry.h"

namespace {

// Load and Save share this signature, so one Run serves both.
template <class T> using Operation = bool (HistoryLinkedList<T>::*)(const wxFileName&, DatabaseProgress*);

template <class T>
bool Run(HistoryKind kind, Database& database, wxString* failure, Operation<T> operation,
         const wxFileName& folder, DatabaseProgress* progress)
{
    // The lines live with the database's persons, not in this list, so dropping it on return loses
    // nothing.
    HistoryLinkedList<T> list(HistoryBaseName(kind), kHistoryFileExtension, &database);
    const bool ok = (list.*operation)(folder, progress);
    // Copied out before the list goes; success leaves the caller's string untouched.
    if (!ok && failure != nullptr)
        *failure = list.GetFailure();
    return ok;
}

} // namespace

bool LoadHistoryFiles(Database& database, HistoryKind kind, const wxFileName& folder,
                      DatabaseProgress* progress, wxString* failure)
{
    if (kind == HistoryKind::Playing)
        return Run(kind, database, failure, &HistoryLinkedList<PlayingHistoryEntry>::Load, folder, progress);
    // Any kind other than Playing ends up here.
    return Run(kind, database, failure, &HistoryLinkedList<NonPlayingHistoryEntry>::Load, folder, progress);
}

bool SaveHistoryFiles(Database& database, HistoryKind kind, const wxFileName& folder,
                      DatabaseProgress* progress, wxString* failure)
{
    if (kind == HistoryKind::Playing)
        return Run(kind, database, failure, &HistoryLinkedList<PlayingHistoryEntry>::Save, folder, progress);
    // Must pick the same entry type as loading does.
    return Run(kind, database, failure, &HistoryLinkedList<NonPlayingHistoryEntry>::Save, folder, progress);
}
