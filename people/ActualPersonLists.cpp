// A person's starting injuries and history lines.
#include "people/ActualPerson.h"

#include "core/DatabaseTables.h"
#include "people/NonPlayingHistory.h"
#include "people/PlayingHistory.h"
#include "people/StartingInjuryArray.h"
#include "people/StartingInjuryTable.h"

namespace {

// The list pointer comes in by reference, so the first entry creates the list in the caller's own
// member. A null entry is refused before that point and so leaves no empty list behind.
template <class List, class Entry> bool AddToList(List*& list, Entry* entry)
{
    if (entry == nullptr)
        return false;
    if (list == nullptr)
        list = new List;
    return list->Add(entry);
}

// A missing list counts as 0. The narrowing to uint8_t is exact up to 255 entries.
template <class List> uint8_t ListCount(const List* list)
{
    return list != nullptr ? static_cast<uint8_t>(list->GetCount()) : 0;
}

} // namespace

// Frees the lists themselves and leaves StartingInjuryTable alone, unlike
// DeleteAllStartingInjuries, which removes each listed injury from the table.
void ActualPerson::DeleteInjuriesAndHistories()
{
    if (m_extras != nullptr) {
        delete m_extras->startingInjuries;
        // Cleared before TrimExtras runs. Like the two history pointers below, it must not keep a
        // freed address, because the getters and adders take null to mean that there is no list
        // yet.
        m_extras->startingInjuries = nullptr;
        TrimExtras();
    }
    delete m_playingHistory;
    m_playingHistory = nullptr;
    delete m_nonPlayingHistory;
    m_nonPlayingHistory = nullptr;
}

void ActualPerson::LinkUpHistories(DatabaseTables& database)
{
    if (m_playingHistory != nullptr)
        m_playingHistory->LinkUp(database);
    if (m_nonPlayingHistory != nullptr)
        m_nonPlayingHistory->LinkUp(database);
}

uint8_t ActualPerson::GetStartingInjuryCount() const
{
    return ListCount(GetExtra(&ActualPersonExtras::startingInjuries));
}

StartingInjury* ActualPerson::GetStartingInjuryAt(size_t index) const
{
    const StartingInjuryArray* injuries = GetExtra(&ActualPersonExtras::startingInjuries);
    return injuries != nullptr ? injuries->GetAt(index) : nullptr;
}

// Lists an injury that already exists. AddStartingInjury is the method that also makes the record
// and adds it to the table.
void ActualPerson::AttachStartingInjury(StartingInjury* injury)
{
    StartingInjuryArray*& injuries = Extras().startingInjuries;
    if (injuries == nullptr)
        injuries = new StartingInjuryArray;
    injuries->Add(injury);
}

// The injury leaves the person's list before the table removes it, so the list does not hold a
// record the table has given up.
void ActualPerson::DeleteStartingInjury(StartingInjury* injury)
{
    StartingInjuryArray* injuries = GetExtra(&ActualPersonExtras::startingInjuries);
    if (injury == nullptr || injuries == nullptr)
        return;
    DetachStartingInjury(injury);
    DatabaseTables::Get()->GetStartingInjuryTable()->RemoveRecord(injury);
}

// Takes the injury off the list only; its record stays in StartingInjuryTable.
void ActualPerson::DetachStartingInjury(StartingInjury* injury)
{
    StartingInjuryArray* injuries = GetExtra(&ActualPersonExtras::startingInjuries);
    if (injury == nullptr || injuries == nullptr)
        return;
    injuries->Remove(injury);
    TrimExtras();
}

bool ActualPerson::AddPlayingHistoryEntry(PlayingHistoryEntry* entry)
{
    return AddToList(m_playingHistory, entry);
}

uint8_t ActualPerson::GetPlayingHistoryCount() const
{
    return ListCount(m_playingHistory);
}

PlayingHistoryEntry* ActualPerson::GetPlayingHistoryEntryAt(size_t index) const
{
    return m_playingHistory != nullptr ? m_playingHistory->GetAt(index) : nullptr;
}

// Gives the first entry and the total in one call: with three entries, entry is number 0 and the
// result is 3. Without a list, entry is null and the result 0.
uint8_t ActualPerson::GetFirstPlayingHistoryEntry(PlayingHistoryEntry*& entry) const
{
    entry = GetPlayingHistoryEntryAt(0);
    return GetPlayingHistoryCount();
}

bool ActualPerson::AddNonPlayingHistoryEntry(NonPlayingHistoryEntry* entry)
{
    return AddToList(m_nonPlayingHistory, entry);
}

uint8_t ActualPerson::GetNonPlayingHistoryCount() const
{
    return ListCount(m_nonPlayingHistory);
}

NonPlayingHistoryEntry* ActualPerson::GetNonPlayingHistoryEntryAt(size_t index) const
{
    return m_nonPlayingHistory != nullptr ? m_nonPlayingHistory->GetAt(index) : nullptr;
}

uint8_t ActualPerson::GetFirstNonPlayingHistoryEntry(NonPlayingHistoryEntry*& entry) const
{
    entry = GetNonPlayingHistoryEntryAt(0);
    return GetNonPlayingHistoryCount();
}
