/*
 * Holds the parts of a person and keeps them in step with the person type. CreateNew builds the
 * parts for the first type, and SetPersonType later swaps them. LinkUpOwnParts turns stored
 * numbers into record references, after which CountSharedReferences can count the names in use.
 * Contracts, preferences, languages and extras are created when first needed, so a null pointer is
 * normal, and the count and lookup methods answer zero or null for it.
 */
#include "people/ActualPerson.h"

#include "core/DatabaseTables.h"
#include "people/BanArray.h"
#include "people/ContractList.h"
#include "people/JobPreferences.h"
#include "people/NonPlayer.h"
#include "people/Official.h"
#include "people/PersonData.h"
#include "people/PersonDataTable.h"
#include "people/PersonLanguageArray.h"
#include "people/PersonName.h"
#include "people/PersonPreferences.h"
#include "people/Player.h"

VEX_IMPLEMENT_POOLED(ActualPerson, 1024)

namespace {

constexpr uint8_t kPhysioJob = 12;
constexpr uint8_t kPlayerJob = 1;
constexpr uint8_t kCoachJob = 2;

void CountReference(const RecordRef<PersonName>& name)
{
    // A person need not have every kind of name, so an empty reference is passed over.
    if (PersonName* record = name.Get())
        record->AddReference();
}

} // namespace

ActualPerson::ActualPerson(uint8_t personType) : m_personType(personType)
{
}

// Owned parts and lists only: the records the person names belong to their
// tables, and before link-up the person holds only their numbers.
ActualPerson::~ActualPerson()
{
    delete m_nonPlayer;
    delete m_player;
    delete m_official;
    delete m_preferences;
    delete m_languages;
    delete m_contracts;
    DeleteInjuriesAndHistories();
    delete m_extras;
}

ActualPersonExtras& ActualPerson::Extras()
{
    // Created on first use, so the caller can write to the result at once.
    if (m_extras == nullptr)
        m_extras = new ActualPersonExtras;
    return *m_extras;
}

void ActualPerson::TrimExtras()
{
    // Counterpart of Extras. A reference obtained from Extras must not be kept across this call,
    // as the object may be deleted.
    if (m_extras != nullptr && m_extras->IsEmpty()) {
        delete m_extras;
        m_extras = nullptr;
    }
}

bool ActualPerson::CreateNew()
{
    // Old parts are deleted first, so a second call does not leak them. A type that passes both
    // this test and the next gets both parts and ends with kCoachJob, because the later block
    // overwrites the job.
    if (IsPlayerType(m_personType)) {
        delete m_player;
        m_player = new Player;
        m_player->GetPlayingData();
        m_clubJob = kPlayerJob;
    }
    if (IsNonPlayerType(m_personType)) {
        delete m_nonPlayer;
        m_nonPlayer = new NonPlayer;
        m_nonPlayer->GetNonPlayingData();
        m_clubJob = kCoachJob;
    }
    if (IsOfficialType(m_personType)) {
        delete m_official;
        m_official = new Official;
        m_personData = nullptr;
    } else {
        CreatePersonData();
    }
    return Person::CreateNew();
}

void ActualPerson::CreatePersonData()
{
    PersonData* data = new PersonData;
    // Only a record that was set up successfully joins the table. On failure it is deleted and
    // m_personData keeps its former value, so a person can be left without data.
    if (!data->CreateNew()) {
        delete data;
        return;
    }
    m_personData = data;
    DatabaseTables::Get()->GetPersonDataTable()->AddRecord(data);
}

void ActualPerson::DeletePersonData()
{
    PersonData* data = m_personData.Get();
    // The reference is cleared before the record is removed, so the person never points at a
    // removed record.
    m_personData = nullptr;
    if (data != nullptr)
        DatabaseTables::Get()->GetPersonDataTable()->RemoveRecord(data);
}

void ActualPerson::DropPlayer()
{
    if (m_player == nullptr)
        return;
    // The part must still be alive for this call, so it comes before the delete. The null pointer
    // afterwards lets SetPersonType build a fresh part later.
    m_player->RemovePlayingData();
    delete m_player;
    m_player = nullptr;
}

void ActualPerson::DropNonPlayer()
{
    if (m_nonPlayer == nullptr)
        return;
    m_nonPlayer->RemoveNonPlayingData();
    delete m_nonPlayer;
    m_nonPlayer = nullptr;
}

// Drops the parts the new type has no use for, then creates those it lacks, so a part that both
// types use survives with its values. Going from kOfficial to kPlayer deletes m_official, creates
// person data if there is none and adds a player part.
void ActualPerson::SetPersonType(uint8_t type)
{
    // The range test relies on kNonPlayer being the lowest type code and kOfficial the highest.
    // The same type, or one outside the range, changes nothing.
    if (type == m_personType || type < kNonPlayer || type > kOfficial)
        return;
    if (IsOfficialType(type))
        DeletePersonData();
    if (!IsPlayerType(type))
        DropPlayer();
    if (!IsNonPlayerType(type))
        DropNonPlayer();
    if (!IsOfficialType(type)) {
        delete m_official;
        m_official = nullptr;
        if (m_personData.Get() == nullptr)
            CreatePersonData();
    }
    if (IsPlayerType(type) && m_player == nullptr) {
        m_player = new Player;
        m_player->GetPlayingData();
    }
    if (IsNonPlayerType(type) && m_nonPlayer == nullptr) {
        m_nonPlayer = new NonPlayer;
        m_nonPlayer->GetNonPlayingData();
    }
    if (IsOfficialType(type) && m_official == nullptr)
        m_official = new Official;
    // Set only once the parts are in place, so that the clean-up runs with the new type and its
    // parts together.
    m_personType = type;
    ApplyTypeCleanUp();
}

bool ActualPerson::IsPlayer(bool any) const
{
    // With any set, every type that counts as a player passes; without it only kPlayer itself
    // does, so kPlayerNonPlayer fails. Either way the player part must exist.
    return m_player != nullptr && (any ? IsPlayerType(m_personType) : m_personType == kPlayer);
}

bool ActualPerson::IsNonPlayer(bool any) const
{
    return m_nonPlayer != nullptr && (any ? IsNonPlayerType(m_personType) : m_personType == kNonPlayer);
}

bool ActualPerson::IsPlayerNonPlayer() const
{
    return m_personType == kPlayerNonPlayer && m_player != nullptr && m_nonPlayer != nullptr;
}

bool ActualPerson::IsOfficial() const
{
    return m_personType == kOfficial && m_official != nullptr;
}

void ActualPerson::LinkUpOwnParts(DatabaseTables& database)
{
    if (m_nonPlayer != nullptr)
        m_nonPlayer->LinkUp(database);
    if (m_player != nullptr)
        m_player->LinkUp(database);
    if (m_official != nullptr)
        m_official->LinkUp(database);
    database.ResolveFirstNamePointer(m_firstName);
    database.ResolveSecondNamePointer(m_secondName);
    database.ResolveCommonNamePointer(m_commonName);
    database.ResolveNationPointer(m_nation);
    database.ResolveClubPointer(m_linkedClub);
    database.ResolveTeamPointer(m_nationalTeam);
    database.ResolveTeamPointer(m_contractedTeam);
    database.ResolvePersonDataPointer(m_personData);
    database.ResolveCityPointer(m_cityOfBirth);
    if (m_contracts != nullptr)
        m_contracts->LinkUp(database);
    if (m_preferences != nullptr)
        m_preferences->LinkUp(database);
    LinkUpHistories(database);
}

// Call it after LinkUpOwnParts, since until then the names are only numbers, and once per person,
// since each call adds one more to every name's count.
void ActualPerson::CountSharedReferences()
{
    CountReference(m_firstName);
    CountReference(m_secondName);
    CountReference(m_commonName);
}

void ActualPerson::SetFemale(bool female)
{
    // Clearing the flag always works, but setting it needs the physio job. For a coach (job 2) a
    // call with true leaves the flag as it was, so the job has to be set first.
    if (!female || m_clubJob == kPhysioJob)
        m_female = female;
}

void ActualPerson::SetCityOfBirth(City* city)
{
    m_cityOfBirth = city;
    ClearCityOfBirthFlag();
}

void ActualPerson::SetFullName(const wxString& name)
{
    if (!m_fullName.IsSameAs(name))
        m_fullName = name;
}

bool ActualPerson::AddContract(Contract* contract)
{
    if (m_contracts == nullptr)
        m_contracts = new ContractList;
    // The answer is that of Append; the list stays in place even if the contract is not taken.
    return m_contracts->Append(contract);
}

uint8_t ActualPerson::GetRelationshipCount() const
{
    return m_preferences != nullptr ? m_preferences->GetRelationshipCount() : 0;
}

Relationship* ActualPerson::GetRelationshipAt(uint8_t index) const
{
    return m_preferences != nullptr ? m_preferences->GetRelationshipAt(index) : nullptr;
}

bool ActualPerson::AddRelationship(Relationship* relationship)
{
    // Tested before the preferences are created, so a null argument leaves no empty object behind.
    if (relationship == nullptr)
        return false;
    if (m_preferences == nullptr)
        m_preferences = new PersonPreferences;
    return m_preferences->AddRelationship(relationship);
}

void ActualPerson::RemoveRelationshipAt(uint8_t index)
{
    if (m_preferences == nullptr)
        return;
    m_preferences->RemoveRelationshipAt(index);
    // Empty preferences are freed, which returns the person to the state before the first
    // relationship was added. Pointers to the preferences are invalid after that.
    if (m_preferences->IsEmpty()) {
        delete m_preferences;
        m_preferences = nullptr;
    }
}

void ActualPerson::RemoveRelationship(Relationship* relationship)
{
    if (m_preferences == nullptr)
        return;
    m_preferences->RemoveRelationship(relationship);
    if (m_preferences->IsEmpty()) {
        delete m_preferences;
        m_preferences = nullptr;
    }
}

void ActualPerson::AttachLanguage(PersonLanguageLink* link)
{
    if (m_languages == nullptr)
        m_languages = new PersonLanguageArray;
    m_languages->Add(link);
}

uint8_t ActualPerson::GetLanguageCount() const
{
    // The count is returned in one byte, so it holds up to 255 languages.
    return m_languages != nullptr ? static_cast<uint8_t>(m_languages->GetCount()) : 0;
}

PersonLanguageLink* ActualPerson::GetLanguageAt(size_t index) const
{
    return m_languages != nullptr ? m_languages->GetAt(index) : nullptr;
}

int8_t ActualPerson::GetDetermination() const
{
    // A part is asked only if the type calls for it, and the player part comes first when both
    // apply. An official has neither and gets 0.
    if (IsPlayerType(m_personType) && m_player != nullptr)
        return m_player->GetDetermination();
    if (IsNonPlayerType(m_personType) && m_nonPlayer != nullptr)
        return m_nonPlayer->GetDetermination();
    return 0;
}

int16_t ActualPerson::GetRankingValue() const
{
    // Unlike GetDetermination, this goes by which part exists and does not look at the type.
    if (m_player != nullptr)
        return m_player->GetRankingValue();
    if (m_nonPlayer != nullptr)
        return m_nonPlayer->GetRankingValue();
    return 0;
}
