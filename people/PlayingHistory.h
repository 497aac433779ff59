#ifndef VEX_PEOPLE_PLAYINGHISTORY_H
#define VEX_PEOPLE_PLAYINGHISTORY_H

#include "core/PoolAllocator.h"
#include "people/HistoryLineList.h"
#include "people/PlayingHistoryEntry.h"

#include <cstddef>
#include <cstdint>

class DatabaseTables;
class DatabaseProgress;
class Team;

// A player's career lines, in the order the playing history panel shows them.
// The list owns its lines and holds at most 255 of them (a one-byte count);
// the lines are stored in the history files, not with the person.
class PlayingHistory : public HistoryLineList<PlayingHistoryEntry>
{
    VEX_DECLARE_POOLED(PlayingHistory)

public:
    PlayingHistory() = default;

    void LinkUp(DatabaseTables& database, DatabaseProgress* progress = nullptr);
    // Removes and deletes every line of the team.
    void RemoveTeam(const Team* team);
};

#endif
