#ifndef VEX_PEOPLE_NONPLAYINGHISTORY_H
#define VEX_PEOPLE_NONPLAYINGHISTORY_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "people/NonPlayingHistoryEntry.h"

#include <cstddef>
#include <cstdint>

class Database;
class DatabaseProgress;
class Team;

// A person's career lines as staff, in the order the non-playing history panel shows them.
// The list owns its lines and holds at most 255 of them (a one-byte count);
// the lines are stored in the history files, not with the person.
class NonPlayingHistory : public DatabaseObjectArray<NonPlayingHistoryEntry, uint8_t, false>
{
    VEX_DECLARE_POOLED(NonPlayingHistory)

public:
    NonPlayingHistory() : DatabaseObjectArray(true) {}

    // Moves the line to position; past the end means to the end.
    void MoveTo(NonPlayingHistoryEntry* entry, size_t position);
    void LinkUp(Database& database, DatabaseProgress* progress = nullptr);
    // Removes and deletes every line of the team.
    void RemoveTeam(const Team* team);
};

#endif
