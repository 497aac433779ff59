// What a living person gives up when a record it names is deleted, and the
// detaching of the person itself before the Database deletes it.
#include "people/ActualPerson.h"

#include "core/DatabaseTables.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingHistory.h"
#include "people/Official.h"
#include "people/PersonPreferences.h"
#include "people/Player.h"
#include "people/PlayingHistory.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Stadium.h"
#include "world/Team.h"

void ActualPerson::RemovePerson(const Person* person)
{
    if (person != nullptr && m_preferences != nullptr)
        m_preferences->RemoveReferencesTo(person);
}

// Besides the links, every contract with the club goes: a co-owner's
// contract names its club without the person being on one of its teams.
void ActualPerson::RemoveClub(const Club* club)
{
    if (club == nullptr)
        return;
    if (m_linkedClub.Get() == club)
        m_linkedClub = nullptr;
    if (m_player != nullptr)
        m_player->RemoveClub(club);
    if (m_preferences != nullptr)
        m_preferences->RemoveReferencesTo(club);
    RemoveClubContracts(club);
}

void ActualPerson::RemoveStadium(const Stadium* stadium)
{
    if (stadium != nullptr && m_preferences != nullptr)
        m_preferences->RemoveReferencesTo(stadium);
}

// The loan and the future transfer go with their team even when the team
// has no club left to compare them by.
void ActualPerson::RemoveTeam(const Team* team)
{
    if (team == nullptr)
        return;
    if (m_nationalTeam.Get() == team)
        SetContractedNation(nullptr);
    if (m_contractedTeam.Get() == team)
        SetContractedTeam(nullptr);
    if (m_preferences != nullptr)
        m_preferences->RemoveReferencesTo(team);
    if (GetLoan() != nullptr && GetLoan()->GetTeam() == team) {
        SetLoanClub(nullptr);
        RemoveLoan();
    }
    if (GetFutureTransfer() != nullptr && GetFutureTransfer()->GetTeam() == team) {
        SetFutureTransferClub(nullptr);
        RemoveFutureTransfer();
    }
    if (m_nonPlayingHistory != nullptr)
        m_nonPlayingHistory->RemoveTeam(team);
    if (m_playingHistory != nullptr)
        m_playingHistory->RemoveTeam(team);
}

void ActualPerson::RemoveCityOfBirth(const City* city)
{
    if (city == nullptr)
        return;
    if (m_official != nullptr)
        m_official->RemoveCity(city);
    if (m_cityOfBirth.Get() == city) {
        m_cityOfBirth = nullptr;
        ClearCityOfBirthFlag();
    }
}

void ActualPerson::RemoveLoan()
{
    Loan* loan = GetLoan();
    SetLoan(nullptr);
    if (loan != nullptr)
        DatabaseTables::Get()->GetLoanTable()->RemoveRecord(loan);
}

void ActualPerson::RemoveFutureTransfer()
{
    FutureTransfer* transfer = GetFutureTransfer();
    SetFutureTransfer(nullptr);
    if (transfer != nullptr)
        DatabaseTables::Get()->GetFutureTransferTable()->RemoveRecord(transfer);
}

// Afterwards the person has no parts, names, nation, team or linked
// record; it keeps only what it owns outright (contracts, preferences,
// history lines), which goes with it.
void ActualPerson::ClearAllLinks()
{
    SetContractedTeam(nullptr);
    SetContractedNation(nullptr);
    SetLoanClub(nullptr);
    RemoveLoan();
    SetFutureTransferClub(nullptr);
    RemoveFutureTransfer();
    SetFirstName(wxString());
    SetSecondName(wxString());
    SetCommonName(wxString());
    SetNation(nullptr);
    RemoveConfidence();
    DeleteAllBans();
    SetRetirementDate(ShortDate::GetNullDate());
    SetNonPlayingRetirementDate(ShortDate::GetNullDate());
    DeleteAllStartingInjuries();
    DeleteAllLanguages();
    DeletePersonData();
    if (m_nonPlayer != nullptr)
        m_nonPlayer->RemoveNonPlayingData();
    DropPlayer();
    DropNonPlayer();
    delete m_official;
    m_official = nullptr;
}
