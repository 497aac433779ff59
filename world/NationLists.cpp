/*
 * Implements the part of Nation that works on its lists and on its references to people, clubs and
 * stadiums. A list may be null until something is first added, so the readers treat null as empty
 * while the adders go through EnsureList. The reference clean-ups deal with the members handled
 * here first and then pass the same record on to TeamContainer. The stadium getter and setter keep
 * nothing here and work on the main team.
 */
#include "world/Nation.h"

#include "core/DatabaseTables.h"
#include "core/PropertiedArray.h"
#include "world/FutureRegenArray.h"
#include "world/InternationalFriendly.h"
#include "world/InternationalFriendlyArray.h"
#include "world/InternationalFriendlyTable.h"
#include "world/NationLanguageArray.h"
#include "world/NationTransferPreferenceArray.h"
#include "world/NationWorldclassPlayerArray.h"
#include "world/OptionalList.h"
#include "world/QualificationHistoryArray.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/TransferInfoList.h"

// The nation's lists and the operations of its panels and clean-ups.

namespace {

// Adds a new default entry to a list made on first use; null, deleting
// nothing that was kept, when the list is full.
template <class Item, class List> Item* AddNewEntry(List*& list)
{
    // The entry exists before the list is asked to take it, so after a refused Add it belongs to
    // nobody and has to be deleted here.
    auto* item = new Item;
    if (!vex::EnsureList(list).Add(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

template <class List> void FillRows(const List* list, PropertiedArray& rows)
{
    // Clearing comes first, so a null list gives no rows instead of leaving the previous ones.
    rows.Clear();
    for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i)
        rows.Add(list->GetAt(i));
}

} // namespace

void Nation::RemovePersonReferences(Person* person)
{
    if (person != nullptr) {
        if (m_transferInfo != nullptr)
            m_transferInfo->RemoveReferencesToPerson(person);
        if (m_worldclassPlayers != nullptr)
            m_worldclassPlayers->RemovePlayer(person);
    }
    // The base class is called even for a null person, as the check covers just the lists above.
    TeamContainer::RemovePersonReferences(person);
}

void Nation::RemoveClubReferences(Club* club)
{
    if (club != nullptr) {
        // The regen lists are made one at a time on demand, so one slot can be null while another
        // is filled.
        for (FutureRegenArray* regens : m_futureRegens) {
            if (regens != nullptr)
                regens->RemoveClub(club);
        }
        if (m_transferInfo != nullptr)
            m_transferInfo->RemoveReferencesToClub(club);
    }
    TeamContainer::RemoveClubReferences(club);
}

void Nation::RemoveStadiumReferences(Stadium* stadium)
{
    // This is the nation's own stored stadium, which GetStadium does not read, so it needs a
    // clean-up apart from the main team's.
    if (stadium != nullptr && m_storedStadium.Get() == stadium)
        m_storedStadium = nullptr;
    TeamContainer::RemoveStadiumReferences(stadium);
}

Stadium* Nation::GetStadium() const
{
    Team* team = GetMainTeam();
    return team != nullptr ? team->GetStadium() : nullptr;
}

void Nation::SetStadium(Stadium* stadium)
{
    // Without a main team the call changes nothing, and GetStadium goes on returning null.
    if (Team* team = GetMainTeam())
        team->SetStadium(stadium);
}

float Nation::GetUEFACoefficient(size_t season) const
{
    // A season that was never stored reads as 0, the same value that SetUEFACoefficient puts into
    // gaps.
    if (m_uefaCoefficients == nullptr || season >= m_uefaCoefficients->GetCount())
        return 0.0f;
    return m_uefaCoefficients->GetAt(season);
}

float Nation::GetTotalUEFACoefficient() const
{
    float total = 0.0f;
    for (size_t i = 0; m_uefaCoefficients != nullptr && i < m_uefaCoefficients->GetCount(); ++i)
        total += m_uefaCoefficients->GetAt(i);
    return total;
}

void Nation::SetUEFACoefficient(size_t season, float value)
{
    // Refuses a season beyond the limit for a byte count before the list is made or grown.
    if (season >= vex::MaxCount<uint8_t>())
        return;
    Float32Array& list = vex::EnsureList(m_uefaCoefficients);
    // Grows the list until the slot exists: with 2 entries and season 4, zeros go in at 2, 3 and
    // 4, and then entry 4 gets the value.
    while (list.GetCount() <= season)
        list.Add(0.0f);
    list.SetAt(season, value);
}

void Nation::GetNationLanguages(PropertiedArray& rows) const
{
    FillRows(m_languages, rows);
}

void Nation::GetFriendlies(PropertiedArray& rows) const
{
    FillRows(m_friendlies, rows);
}

void Nation::GetWorldclassPlayers(PropertiedArray& rows) const
{
    FillRows(m_worldclassPlayers, rows);
}

NationLanguage* Nation::AddNationLanguage()
{
    return AddNewEntry<NationLanguage>(m_languages);
}

NationWorldclassPlayer* Nation::AddWorldclassPlayer()
{
    return AddNewEntry<NationWorldclassPlayer>(m_worldclassPlayers);
}

void Nation::DeleteNationLanguage(NationLanguage* entry)
{
    if (entry != nullptr && m_languages != nullptr)
        m_languages->Remove(entry);
}

void Nation::DeleteWorldclassPlayer(NationWorldclassPlayer* entry)
{
    if (entry != nullptr && m_worldclassPlayers != nullptr)
        m_worldclassPlayers->Remove(entry);
}

size_t Nation::GetFriendlyCount() const
{
    return m_friendlies != nullptr ? m_friendlies->GetCount() : 0;
}

InternationalFriendly* Nation::GetFriendlyAt(size_t index) const
{
    return m_friendlies != nullptr ? m_friendlies->GetAt(index) : nullptr;
}

InternationalFriendly* Nation::AddFriendly()
{
    auto* friendly = new InternationalFriendly;
    // At this point neither the table nor the nation's list knows the friendly, so deleting it
    // leaves no pointer behind.
    if (!friendly->CreateNew()) {
        delete friendly;
        return nullptr;
    }
    friendly->SetHomeNation(this);
    friendly->SetStadium(GetStadium());
    // The friendly is entered twice, in the database's table and in this nation's list;
    // AttachFriendly alone does just the second.
    DatabaseTables::Get()->GetInternationalFriendlyTable()->AddRecord(friendly);
    AttachFriendly(friendly);
    return friendly;
}

void Nation::AttachFriendly(InternationalFriendly* friendly)
{
    vex::EnsureList(m_friendlies).Add(friendly);
}

void Nation::DetachFriendly(InternationalFriendly* friendly)
{
    if (m_friendlies != nullptr)
        m_friendlies->Remove(friendly);
}

TransferInfoList& Nation::EnsureTransferInfo()
{
    return vex::EnsureList(m_transferInfo);
}

FutureRegenArray& Nation::EnsureFutureRegens(int list)
{
    // 0 picks the first list and any other number the second, so an odd argument cannot index
    // further.
    return vex::EnsureList(m_futureRegens[list == 0 ? 0 : 1]);
}

QualificationHistoryArray& Nation::EnsureQualificationHistory()
{
    return vex::EnsureList(m_qualificationHistory);
}

NationTransferPreferenceArray& Nation::EnsureTransferPreferences()
{
    return vex::EnsureList(m_transferPreferences);
}
