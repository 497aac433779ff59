#ifndef VEX_PEOPLE_ACTUALPERSON_H
#define VEX_PEOPLE_ACTUALPERSON_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"
#include "people/Person.h"
#include "people/RelationshipContainer.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class City;
class Club;
class Confidence;
class Contract;
class ContractList;
class DBSectionArray;
class Database;
class FutureTransfer;
class JobPreferences;
class Loan;
class Nation;
class NonPlayingHistory;
class NonPlayingHistoryEntry;
class NonPlayer;
class Official;
class PersonData;
class PersonLanguageArray;
class PersonLanguageLink;
class PersonName;
class PersonNameTable;
class PersonPreferences;
class Player;
class PlayingHistory;
class PlayingHistoryEntry;
class Relationship;
class Retirement;
class StartingInjury;
class StartingInjuryArray;
class Team;

// A living person of the game: a non-player (type 1), a player (2), both
// (3) or a match official (4). The person type is also its stream kind and
// decides which parts it owns: a NonPlayer part (types 1 and 3), a Player
// part (2 and 3) or an Official part (4), and a PersonData record for every
// type but 4.
//
// Between reading and link-up every reference holds the number read from
// the file; nothing follows one before LinkUp, and destroying a person
// touches no record it names.
class ActualPerson : public Person, public RelationshipContainer
{
    VEX_DECLARE_POOLED(ActualPerson)

public:
    enum PersonType : uint8_t
    {
        kNonPlayer = 1,
        kPlayer = 2,
        kPlayerNonPlayer = 3,
        kOfficial = 4,
    };

    // Data versions that move fields of the body.
    static constexpr uint16_t kLastVersionWithoutExtraValues = 1105;
    static constexpr uint16_t kLastVersionWithoutNameWord = 1123;
    static constexpr uint16_t kFirstVersionWithOldSigned = 1070;
    static constexpr uint16_t kLastVersionWithoutOldIndex = 1020;
    static constexpr uint16_t kVersionWithSecondOldIndex = 1021;
    static constexpr uint16_t kLastVersionWithoutOldDate = 1032;

    explicit ActualPerson(uint8_t personType = kPlayer);
    ~ActualPerson() override;

    // DatabaseRecord
    bool GetName(wxString& name) const override;
    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    bool LinkUp(Database& database) override;
    int GetStreamKind() const override { return m_personType; }
    bool MatchesName(const wxString& text) const override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetPropertyWithoutAccents(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override;
    uint32_t GetImageCode() const override;

    // Person
    bool IsActualPerson() const override { return true; }
    ActualPerson* AsActualPerson() override { return this; }
    const ActualPerson* AsActualPerson() const override { return this; }
    void GetFullDisplayName(wxString& name) const override;

    // RelationshipContainer: the relationships live in the preferences
    // part, created by the first add and deleted when it holds nothing.
    uint8_t GetRelationshipCount() const override;
    Relationship* GetRelationshipAt(uint8_t index) const override;
    void AddRelationship(Relationship* relationship) override;
    void RemoveRelationshipAt(uint8_t index) override;
    void RemoveRelationship(Relationship* relationship) override;

    // Person types and parts.
    static bool IsPlayerType(uint8_t type) { return type == kPlayer || type == kPlayerNonPlayer; }
    static bool IsNonPlayerType(uint8_t type) { return type == kNonPlayer || type == kPlayerNonPlayer; }
    static bool IsOfficialType(uint8_t type) { return type == kOfficial; }
    uint8_t GetPersonType() const { return m_personType; }
    // Gives the person the parts of another type 1 to 4 and drops the
    // others; nothing for the same type or any other value.
    void SetPersonType(uint8_t type);
    // With any false: exactly a player (non-player); with any true: any type
    // with the player (non-player) side. The part must exist either way.
    bool IsPlayer(bool any) const;
    bool IsNonPlayer(bool any) const;
    bool IsPlayerNonPlayer() const;
    bool IsOfficial() const;
    Player* GetPlayer() const { return m_player; }
    NonPlayer* GetNonPlayer() const { return m_nonPlayer; }
    Official* GetOfficial() const { return m_official; }

    // Names (shared records of the Database's three name tables).
    wxString GetFirstName() const;
    wxString GetSecondName() const;
    wxString GetCommonName() const;
    const wxString& GetFullName() const { return m_fullName; }
    void SetFullName(const wxString& name);
    // First name, a blank, second name; the one present; false for neither.
    bool GetFirstAndSecondName(wxString& name) const;
    void SetFirstName(const wxString& text);
    void SetSecondName(const wxString& text);
    void SetCommonName(const wxString& text);
    PersonName* GetFirstNameRecord() const { return m_firstName.Get(); }
    PersonName* GetSecondNameRecord() const { return m_secondName.Get(); }
    PersonName* GetCommonNameRecord() const { return m_commonName.Get(); }

    Nation* GetNation() const { return m_nation.Get(); }
    // Moves the person and its three names to the nation.
    void SetNation(Nation* nation);

    const ShortDate& GetDateOfBirth() const { return m_dateOfBirth; }
    void SetDateOfBirth(const ShortDate& date) { m_dateOfBirth = date; }
    // Whole years at the game start date; -1 without a date of birth.
    int8_t GetAge() const;
    bool IsFemale() const { return m_female; }
    // True is kept only while the club job is Physio.
    void SetFemale(bool female);
    City* GetCityOfBirth() const { return m_cityOfBirth.Get(); }
    void SetCityOfBirth(City* city);
    Club* GetLinkedClub() const { return m_linkedClub.Get(); }

    uint8_t GetInternationalAppearances() const { return m_caps[0]; }
    uint8_t GetInternationalGoals() const { return m_caps[1]; }
    uint8_t GetU21InternationalAppearances() const { return m_caps[2]; }
    uint8_t GetU21InternationalGoals() const { return m_caps[3]; }
    void SetInternationalAppearances(int value) { m_caps[0] = static_cast<uint8_t>(value); }
    void SetInternationalGoals(int value) { m_caps[1] = static_cast<uint8_t>(value); }
    void SetU21InternationalAppearances(int value) { m_caps[2] = static_cast<uint8_t>(value); }
    void SetU21InternationalGoals(int value) { m_caps[3] = static_cast<uint8_t>(value); }

    Team* GetContractedTeam() const { return m_contractedTeam.Get(); }
    Team* GetNationalTeam() const { return m_nationalTeam.Get(); }
    uint8_t GetClubJob() const { return m_clubJob; }
    uint8_t GetNationJob() const { return m_nationJob; }
    const ShortDate& GetClubDateJoined() const { return m_clubDateJoined; }
    const ShortDate& GetNationDateJoined() const { return m_nationDateJoined; }
    void SetClubDateJoined(const ShortDate& date) { m_clubDateJoined = date; }
    void SetNationDateJoined(const ShortDate& date) { m_nationDateJoined = date; }

    PersonData* GetPersonData() const { return m_personData.Get(); }
    // From the PlayingData when the person plays, else the NonPlayingData.
    int8_t GetDetermination() const;
    // The Player part's value when the person has one, else the NonPlayer
    // part's, else 0.
    int16_t GetRankingValue() const;

    // Contracts: created with the first contract, owned.
    ContractList* GetContracts() const { return m_contracts; }
    // Appends a contract the person then owns; false, taking nothing, when
    // the list already holds the 255 its byte count can say.
    bool AddContract(Contract* contract);

    PersonPreferences* GetPreferences() const { return m_preferences; }
    JobPreferences* GetJobPreferences() const { return m_jobPreferences; }

    // Records that link themselves to the person when they are linked up.
    Loan* GetLoan() const { return m_loan; }
    void SetLoan(Loan* loan) { m_loan = loan; }
    Confidence* GetConfidence() const { return m_confidence; }
    void SetConfidence(Confidence* confidence) { m_confidence = confidence; }
    FutureTransfer* GetFutureTransfer() const { return m_futureTransfer; }
    void SetFutureTransfer(FutureTransfer* transfer) { m_futureTransfer = transfer; }
    Retirement* GetPlayingRetirement() const { return m_playingRetirement; }
    void SetPlayingRetirement(Retirement* retirement) { m_playingRetirement = retirement; }
    Retirement* GetNonPlayingRetirement() const { return m_nonPlayingRetirement; }
    void SetNonPlayingRetirement(Retirement* retirement) { m_nonPlayingRetirement = retirement; }
    void AttachLanguage(PersonLanguageLink* link);
    PersonLanguageArray* GetLanguages() const { return m_languages; }
    uint8_t GetLanguageCount() const;
    PersonLanguageLink* GetLanguageAt(uint8_t index) const;

    // Starting injuries: records of the StartingInjuryTable the person
    // lists in table order.
    uint8_t GetStartingInjuryCount() const;
    StartingInjury* GetStartingInjuryAt(uint8_t index) const;
    // Lists an existing starting injury (its link-up after loading).
    void AttachStartingInjury(StartingInjury* injury);
    // Takes the injury out of the list and out of its table, which deletes
    // it; nothing without a list or for null.
    void DeleteStartingInjury(StartingInjury* injury);

    // History lines, owned by their lists and stored in the history files;
    // at most 255 of each. Adding creates the list on first use and answers
    // false, taking nothing, when the list is full.
    bool AddPlayingHistoryEntry(PlayingHistoryEntry* entry);
    uint8_t GetPlayingHistoryCount() const;
    PlayingHistoryEntry* GetPlayingHistoryEntryAt(size_t index) const;
    // The first line (null without one) and the number of lines.
    uint8_t GetFirstPlayingHistoryEntry(PlayingHistoryEntry*& entry) const;
    PlayingHistory* GetPlayingHistory() const { return m_playingHistory; }
    bool AddNonPlayingHistoryEntry(NonPlayingHistoryEntry* entry);
    uint8_t GetNonPlayingHistoryCount() const;
    NonPlayingHistoryEntry* GetNonPlayingHistoryEntryAt(size_t index) const;
    uint8_t GetFirstNonPlayingHistoryEntry(NonPlayingHistoryEntry*& entry) const;
    NonPlayingHistory* GetNonPlayingHistory() const { return m_nonPlayingHistory; }


private:
    bool ReadParts(BufferedDataInputStream& stream);
    bool ReadIdentity(BufferedDataInputStream& stream);
    bool ReadEmployment(BufferedDataInputStream& stream);
    bool ReadOwnedParts(BufferedDataInputStream& stream);
    bool ReadTrailer(BufferedDataInputStream& stream);
    bool WriteParts(BufferedDataOutputStream& stream);
    bool WriteIdentity(BufferedDataOutputStream& stream);
    bool WriteEmployment(BufferedDataOutputStream& stream);
    bool WriteOwnedParts(BufferedDataOutputStream& stream);
    bool WriteTrailer(BufferedDataOutputStream& stream);
    void SetName(RecordRef<PersonName>& slot, PersonNameTable& table, const wxString& text);
    void DropPlayer();
    void DropNonPlayer();
    void CreatePersonData();
    void DeletePersonData();
    // The starting-injury and history lists (people/ActualPersonLists.cpp).
    void LinkUpHistories(Database& database);
    void DeleteInjuriesAndHistories();

    uint8_t m_personType;
    NonPlayer* m_nonPlayer = nullptr;
    Player* m_player = nullptr;
    Official* m_official = nullptr;
    RecordRef<PersonName> m_firstName;
    RecordRef<PersonName> m_secondName;
    RecordRef<PersonName> m_commonName;
    wxString m_fullName;
    ShortDate m_dateOfBirth;
    bool m_female = false;
    RecordRef<Nation> m_nation;
    RecordRef<Club> m_linkedClub;
    uint8_t m_caps[4] = {};
    RecordRef<Team> m_nationalTeam;
    uint8_t m_nationJob = 0;
    ShortDate m_extraDate;
    RecordRef<Team> m_contractedTeam;
    uint8_t m_clubJob = 0;
    ShortDate m_clubDateJoined;
    RecordRef<PersonData> m_personData;
    RecordRef<City> m_cityOfBirth;
    ContractList* m_contracts = nullptr;
    PersonPreferences* m_preferences = nullptr;
    JobPreferences* m_jobPreferences = nullptr;
    ShortDate m_nationDateJoined;
    uint8_t m_clubStaffJob = 0;
    uint8_t m_nationStaffJob = 0;
    int8_t m_extraValue1 = -1;
    int8_t m_extraValue2 = 0;
    Loan* m_loan = nullptr;
    Confidence* m_confidence = nullptr;
    FutureTransfer* m_futureTransfer = nullptr;
    Retirement* m_playingRetirement = nullptr;
    Retirement* m_nonPlayingRetirement = nullptr;
    PersonLanguageArray* m_languages = nullptr;
    StartingInjuryArray* m_startingInjuries = nullptr;
    PlayingHistory* m_playingHistory = nullptr;
    NonPlayingHistory* m_nonPlayingHistory = nullptr;
};

#endif
