/*
 * Gives access to lists that a club may not have: readers treat a null list as empty, and adders
 * go through vex::EnsureList so that there is one to add to. The clean-ups for persons and clubs
 * handle the club's own members first and then pass the call on to TeamContainer. Affiliations
 * take a longer path than the other entries, since a link has to enter the database's table before
 * the club lists it.
 */
#include "world/Club.h"

#include "core/DBRecordArray.h"
#include "core/DatabaseTables.h"
#include "core/PropertiedArray.h"
#include "people/MonthlyInstallments.h"
#include "people/Person.h"
#include "world/AppearanceMoneyInfo.h"
#include "world/ClubLinkArray.h"
#include "world/ClubLinkTable.h"
#include "world/InstallmentsArray.h"
#include "world/NextSalePercentageInfo.h"
#include "world/OptionalList.h"
#include "world/OtherIncomeArray.h"
#include "world/PersonArray.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/RegionalDivisionArray.h"
#include "world/TransferInfoList.h"
#include "world/UEFATeamCoefficient.h"

// The lists a club keeps: affiliations, installments, board members and
// scouts, transfer conditions, regional divisions, coefficients; and the
// clean-ups that keep them free of deleted records.

namespace {

// Every occurrence: a person listed twice in a file must not stay behind.
void RemoveEvery(PersonArray* list, const Person* person)
{
    if (list == nullptr)
        return;
    // Searches again after each removal and stops when Index turns negative. With the person at
    // places 1 and 4, the loop removes twice and ends on the third search.
    while (list->Index(person) >= 0)
        list->Remove(person);
}

void AppendTo(const PersonArray* list, DBRecordArray& records)
{
    if (list == nullptr)
        return;
    // Adds to what records already holds, so a caller can gather several lists in one array;
    // clearing it beforehand is the caller's task.
    for (size_t i = 0; i < list->GetCount(); ++i)
        records.Add(list->GetAt(i));
}

} // namespace

void Club::AttachClubLink(ClubLink* link)
{
    if (link != nullptr)
        vex::EnsureList(m_links).Add(link);
}

void Club::DetachClubLink(ClubLink* link)
{
    // Detach is used here rather than Remove, because the list does not own the link, and callers
    // such as DeleteLink still need it afterwards.
    if (m_links != nullptr)
        m_links->Detach(link);
}

size_t Club::GetClubLinkCount() const
{
    return m_links != nullptr ? m_links->GetCount() : 0;
}

ClubLink* Club::GetClubLinkAt(size_t index) const
{
    return m_links != nullptr ? m_links->GetAt(index) : nullptr;
}

void Club::GetAffiliations(PropertiedArray& links) const
{
    // Starts from an empty result, unlike the board member and scout getters, which append.
    links.Clear();
    // A null m_links gives a count of 0, so the loop body never meets a null list.
    for (size_t i = 0; i < GetClubLinkCount(); ++i)
        links.Add(m_links->GetAt(i));
}

ClubLink* Club::AddAffiliation()
{
    ClubLink* link = new ClubLink;
    // The link is new and both its ends are null, so this leaves the club as main club and the
    // linked end empty until SetOtherClub fills it.
    link->SetMainClub(this, true);
    // The table comes first: if it refuses the link, no club list has seen it yet and it can be
    // deleted without leaving a pointer behind. Callers must expect null in that case.
    if (!DatabaseTables::Get()->GetClubLinkTable()->Add(link)) {
        delete link;
        return nullptr;
    }
    AttachClubLink(link);
    return link;
}

void Club::AddMonthlyInstallments(MonthlyInstallments* installments)
{
    if (installments != nullptr)
        vex::EnsureList(m_installments).Add(installments);
}

void Club::RemoveMonthlyInstallments(MonthlyInstallments* installments)
{
    if (m_installments == nullptr)
        return;
    // Loops so that installments entered more than once disappear completely.
    while (m_installments->Index(installments) >= 0)
        m_installments->Remove(installments);
}

size_t Club::GetMonthlyInstallmentsCount() const
{
    return m_installments != nullptr ? m_installments->GetCount() : 0;
}

void Club::GetBoardMembers(DBRecordArray& records) const
{
    AppendTo(m_boardMembers, records);
}

void Club::GetScouts(DBRecordArray& records) const
{
    AppendTo(m_scouts, records);
}

bool Club::HasBoardMember(const Person* person) const
{
    // Index gives a negative value for a person who is not listed, and place 0 is a valid find,
    // hence the comparison with 0.
    return m_boardMembers != nullptr && m_boardMembers->Index(person) >= 0;
}

bool Club::HasScout(const Person* person) const
{
    return m_scouts != nullptr && m_scouts->Index(person) >= 0;
}

void Club::RemovePerson(Person* person, bool alsoFromTeams)
{
    if (person == nullptr)
        return;
    // The chairman is a single reference outside the lists, so it needs its own check.
    if (m_chairman.Get() == person)
        m_chairman = nullptr;
    RemoveEvery(m_boardMembers, person);
    RemoveEvery(m_scouts, person);
    // Transfer conditions are removed through RemoveByPerson here, while RemovePersonReferences
    // calls RemoveReferencesToPerson and leaves chairman, board members and scouts as they are.
    if (m_transferInfo != nullptr)
        m_transferInfo->RemoveByPerson(person);
    TeamContainer::RemovePerson(person, alsoFromTeams);
}

void Club::RemovePersonReferences(Person* person)
{
    if (person != nullptr && m_transferInfo != nullptr)
        m_transferInfo->RemoveReferencesToPerson(person);
    // The base class is called even for a null person; only the club's own step is guarded.
    TeamContainer::RemovePersonReferences(person);
}

void Club::RemoveClubReferences(Club* club)
{
    if (club != nullptr && m_transferInfo != nullptr)
        m_transferInfo->RemoveReferencesToClub(club);
    TeamContainer::RemoveClubReferences(club);
}

size_t Club::GetBuyBackInfoCount() const
{
    // Buy-back, next-sale and appearance-money conditions share m_transferInfo and are told apart
    // by their kType, so each kind has its own count and its own lookup.
    return m_transferInfo != nullptr ? m_transferInfo->CountByType(PlayerBuyBackInfo::kType) : 0;
}

PlayerBuyBackInfo* Club::GetBuyBackInfoAt(size_t index) const
{
    // The cast is unchecked and relies on FindByType returning an entry of the requested kType.
    // The index goes to FindByType and is not a place in the whole mixed list.
    return m_transferInfo != nullptr
        ? static_cast<PlayerBuyBackInfo*>(m_transferInfo->FindByType(PlayerBuyBackInfo::kType, index))
        : nullptr;
}

size_t Club::GetNextSaleInfoCount() const
{
    return m_transferInfo != nullptr ? m_transferInfo->CountByType(NextSalePercentageInfo::kType) : 0;
}

NextSalePercentageInfo* Club::GetNextSaleInfoAt(size_t index) const
{
    return m_transferInfo != nullptr ? static_cast<NextSalePercentageInfo*>(
               m_transferInfo->FindByType(NextSalePercentageInfo::kType, index))
                                     : nullptr;
}

size_t Club::GetAppearanceMoneyInfoCount() const
{
    return m_transferInfo != nullptr ? m_transferInfo->CountByType(AppearanceMoneyInfo::kType) : 0;
}

AppearanceMoneyInfo* Club::GetAppearanceMoneyInfoAt(size_t index) const
{
    return m_transferInfo != nullptr
        ? static_cast<AppearanceMoneyInfo*>(m_transferInfo->FindByType(AppearanceMoneyInfo::kType, index))
        : nullptr;
}

bool Club::AddTransferInfo(TransferInfo* item)
{
    if (item == nullptr)
        return false;
    // The item is handed over by this call: if the list refuses it, it is deleted here, so a
    // caller must not use the pointer after a false result.
    if (!vex::EnsureList(m_transferInfo).Add(item)) {
        delete item;
        return false;
    }
    return true;
}

void Club::RemoveTransferInfo(TransferInfo* item)
{
    if (m_transferInfo != nullptr)
        m_transferInfo->Remove(item);
}

void Club::GetRegionalDivisions(PropertiedArray& divisions) const
{
    divisions.Clear();
    for (size_t i = 0; i < GetRegionalDivisionCount(); ++i)
        divisions.Add(m_regionalDivisions->GetAt(i));
}

ClubRegionalDivision* Club::AddRegionalDivision()
{
    ClubRegionalDivision* division = new ClubRegionalDivision;
    // A refused division is deleted at once, so the caller gets either a listed division or null.
    if (!vex::EnsureList(m_regionalDivisions).Add(division)) {
        delete division;
        return nullptr;
    }
    return division;
}

void Club::RemoveRegionalDivision(ClubRegionalDivision* division)
{
    if (m_regionalDivisions != nullptr)
        m_regionalDivisions->Remove(division);
}

size_t Club::GetRegionalDivisionCount() const
{
    return m_regionalDivisions != nullptr ? m_regionalDivisions->GetCount() : 0;
}

float Club::GetUEFACoefficient(size_t season) const
{
    // A club without coefficients reads as 0.0 for any season, the same answer as a stored zero.
    return m_coefficients != nullptr ? m_coefficients->GetYearCoefficient(season) : 0.0f;
}

float Club::GetTotalUEFACoefficient() const
{
    return m_coefficients != nullptr ? m_coefficients->GetTotal() : 0.0f;
}

void Club::SetUEFACoefficient(size_t season, float value)
{
    // Goes through EnsureList even for a value of 0.0, so the setter does not depend on an earlier
    // one.
    vex::EnsureList(m_coefficients).SetYearCoefficient(season, value);
}

size_t Club::GetOtherIncomeCount() const
{
    return m_otherIncomes != nullptr ? m_otherIncomes->GetCount() : 0;
}
