#ifndef VEX_PEOPLE_HISTORYLISTOPS_H
#define VEX_PEOPLE_HISTORYLISTOPS_H

#include "core/DatabaseProgress.h"
#include "core/LinkUpEach.h"

#include <cstddef>
#include <cstdint>

class DatabaseTables;
class Team;

// What the playing and the non-playing history lists do alike.
namespace vex {

template <class List> void LinkUpHistory(List& list, DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpEach(list.GetCount(), [&list](size_t i) { return list.GetAt(i); }, database, progress);
}

// Removes (and deletes) every line of the team, walking from the end so
// that the indices still to be visited stay valid.
template <class List> void RemoveHistoryTeam(List& list, const Team* team)
{
    for (size_t i = list.GetCount(); i-- > 0;) {
        const auto* entry = list.GetAt(i);
        if (entry != nullptr && entry->GetTeam() == team)
            list.RemoveAt(i);
    }
}

} // namespace vex

#endif
