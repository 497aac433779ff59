// Editing a living person's playing and non-playing history lines.
#include "people/ActualPerson.h"

#include "core/PropertiedArray.h"
#include "people/NonPlayingHistory.h"
#include "people/PlayingHistory.h"

namespace {

// Either pointer may be null, so the delete methods can be called for a person without a history
// list or with no entry selected.
template <class List, class Entry> void DeleteEntry(List* list, Entry* entry)
{
    if (list != nullptr && entry != nullptr)
        list->Remove(entry);
}

// Clears the output before looking at the list, so a person without history gives an empty array
// and not the lines of the person shown before. Entries keep the list's order.
template <class List> void ListEntries(const List* list, PropertiedArray& entries)
{
    entries.Clear();
    if (list == nullptr)
        return;
    for (size_t i = 0; i < list->GetCount(); ++i)
        entries.Add(list->GetAt(i));
}

} // namespace

void ActualPerson::DeletePlayingHistoryEntry(PlayingHistoryEntry* entry)
{
    DeleteEntry(m_playingHistory, entry);
}

void ActualPerson::DeleteNonPlayingHistoryEntry(NonPlayingHistoryEntry* entry)
{
    DeleteEntry(m_nonPlayingHistory, entry);
}

// False means either that there is no list or that MoveTo refused the move.
bool ActualPerson::MovePlayingHistoryEntry(PlayingHistoryEntry* entry, size_t position)
{
    return m_playingHistory != nullptr && m_playingHistory->MoveTo(entry, position);
}

bool ActualPerson::MoveNonPlayingHistoryEntry(NonPlayingHistoryEntry* entry, size_t position)
{
    return m_nonPlayingHistory != nullptr && m_nonPlayingHistory->MoveTo(entry, position);
}

void ActualPerson::GetPlayingHistoryEntries(PropertiedArray& entries) const
{
    ListEntries(m_playingHistory, entries);
}

void ActualPerson::GetNonPlayingHistoryEntries(PropertiedArray& entries) const
{
    ListEntries(m_nonPlayingHistory, entries);
}

// The output is overwritten even on failure, so a caller loses whatever pointer it held there and
// gets null.
bool ActualPerson::GetPlayingHistoryEntry(size_t index, PlayingHistoryEntry*& entry) const
{
    entry = GetPlayingHistoryEntryAt(index);
    return entry != nullptr;
}

bool ActualPerson::GetNonPlayingHistoryEntry(size_t index, NonPlayingHistoryEntry*& entry) const
{
    entry = GetNonPlayingHistoryEntryAt(index);
    return entry != nullptr;
}
