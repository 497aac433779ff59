#ifndef VEX_PEOPLE_HISTORYLINETRAITS_H
#define VEX_PEOPLE_HISTORYLINETRAITS_H

#include "people/ActualPerson.h"
#include "people/NonPlayingHistory.h"
#include "people/PlayingHistory.h"

#include <cstddef>

// How the history files reach a person's lines of one kind: its list of
// that kind, and adding a line to it.
template <class T> struct HistoryLineTraits;

template <> struct HistoryLineTraits<PlayingHistoryEntry>
{
    using List = PlayingHistory;
    static const List* GetList(const ActualPerson& person) { return person.GetPlayingHistory(); }
    static bool Add(ActualPerson& person, PlayingHistoryEntry* line) { return person.AddPlayingHistoryEntry(line); }
};

template <> struct HistoryLineTraits<NonPlayingHistoryEntry>
{
    using List = NonPlayingHistory;
    static const List* GetList(const ActualPerson& person) { return person.GetNonPlayingHistory(); }
    static bool Add(ActualPerson& person, NonPlayingHistoryEntry* line)
    {
        return person.AddNonPlayingHistoryEntry(line);
    }
};

#endif
