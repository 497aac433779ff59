/*
 * Hands team linking and team removal for a staff career list to the helpers in the vex namespace.
 */
#include "people/NonPlayingHistory.h"

#include "people/HistoryListOps.h"

VEX_IMPLEMENT_POOLED(NonPlayingHistory, 1024)

void NonPlayingHistory::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpHistory(*this, database, progress);
}

void NonPlayingHistory::RemoveTeam(const Team* team)
{
    vex::RemoveHistoryTeam(*this, team);
}
