/*
 * Passes linking and team removal to the shared history helpers, which work on this list itself.
 */
#include "people/PlayingHistory.h"

#include "people/HistoryListOps.h"

VEX_IMPLEMENT_POOLED(PlayingHistory, 1024)

void PlayingHistory::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpHistory(*this, database, progress);
}

void PlayingHistory::RemoveTeam(const Team* team)
{
    vex::RemoveHistoryTeam(*this, team);
}
