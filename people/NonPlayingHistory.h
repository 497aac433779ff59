#ifndef VEX_PEOPLE_NONPLAYINGHISTORY_H
#define VEX_PEOPLE_NONPLAYINGHISTORY_H

#include "core/PoolAllocator.h"
#include "people/HistoryLineList.h"
#include "people/NonPlayingHistoryEntry.h"

#include <cstddef>
#include <cstdint>

class DatabaseTables;
class DatabaseProgress;
class Team;

// A person's career lines as staff, in the order the non-playing history panel shows them.
// The list owns its lines and holds at most 255 of them (a one-byte count);
// the lines are stored in the history files, not with the person.
class NonPlayingHistory : public HistoryLineList<NonPlayingHistoryEntry>
{
    VEX_DECLARE_POOLED(NonPlayingHistory)

public:
    NonPlayingHistory() = default;

    void LinkUp(DatabaseTables& database, DatabaseProgress* progress = nullptr);
    // Removes and deletes every line of the team.
    void RemoveTeam(const Team* team);
};

#endif
