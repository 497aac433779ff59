#ifndef VEX_WORLD_TEAM_H
#define VEX_WORLD_TEAM_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/ShortDate.h"
#include "world/ClubRecord.h"
#include "world/TeamRecordAccessors.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class AveragePoints;
class AveragePointsArray;
class Club;
class ClubDebt;
class ClubDebtArray;
class ClubHistory;
class ClubHistoryArray;
class ClubRecordArray;
class Competition;
class DBRecordArray;
class Nation;
class Person;
class PersonArray;
class PlayerArray;
class Stadium;
class StadiumChange;
class TeamContainer;

// The side that plays: a club's first team, reserve, B and youth sides, a
// nation's national team. Owned by one club or nation; a main team carries
// the unique ID of its owner. Its debts, season lines, average points and
// club records are records of their own tables that the team lists.
class Team : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Team)
public:
    static constexpr int kStreamKind = 10;
    static constexpr uint8_t kNoOwner = 255;
    static constexpr int8_t kFirstTeam = 0;
    static constexpr int8_t kBTeam = 3;
    static constexpr int8_t kCTeam = 13;

    Team() = default;
    ~Team() override;

    // The teams table's record factory: kind 10 gives a Team, 11 a
    // NationalTeam, anything else null.
    static Team* Create(uint8_t kind);

    // The display short name; while the owner has no short name, the
    // owner's name as it is shown, decorated; then the display name.
    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // The team body's references; a national team's prefix holds none.
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetStreamKind() const override { return kStreamKind; }
    int GetRecordType() const override { return vex::RecordType::kTeam; }
    bool MatchesName(const wxString& text) const override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override;
    DatabaseRecord* GetOwner() override;

    virtual bool IsClubTeam() const { return true; }
    virtual bool IsNationalTeam() const { return false; }

    // Owner.
    TeamContainer* GetContainer() const { return m_owner; }
    Club* GetClub() const;
    Nation* GetNation() const;
    uint8_t GetOwnerKind() const { return m_ownerKind; }
    // Sets the owner and copies its kind (255 for none).
    void SetContainer(TeamContainer* container);
    // Makes a new team the container's main team: owner, table index -1
    // and the container's unique ID.
    void InitForContainer(TeamContainer* container);
    // The container whose unique ID the team carries (its owner for a main
    // team), or null.
    TeamContainer* ResolveContainer() const;
    Club* FindClub() const;
    Nation* FindNation() const;

    // Names. The display names decorate the owner's name by team type
    // while the team has no name of its own. Returned by value: each call
    // builds its own text.
    wxString GetName() const;
    wxString GetShortName() const;
    wxString GetDisplayName() const;
    wxString GetDisplayShortName() const;
    wxString GetOwnName() const { return m_name.ToWxString(); }
    wxString GetOwnShortName() const { return m_shortName.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    void SetShortName(const wxString& name) { m_shortName = name; }
    // The owner's name decorated for a team type; empty for the types that
    // have no decoration.
    static wxString DecorateName(int8_t teamType, const wxString& ownerName);

    // Plain values.
    uint16_t GetReputation() const { return m_reputation; }
    void SetReputation(uint16_t value) { m_reputation = value; }
    int8_t GetTeamType() const { return m_teamType; }
    void SetTeamType(int8_t type) { m_teamType = type; }
    uint8_t GetLastPosition() const { return m_lastPosition; }
    void SetLastPosition(uint8_t position) { m_lastPosition = position; }
    Competition* GetDivision() const { return m_division; }
    void SetDivision(Competition* division) { m_division = division; }
    Competition* GetLastDivision() const { return m_lastDivision; }
    void SetLastDivision(Competition* division) { m_lastDivision = division; }
    Competition* GetNextDivision() const { return m_nextDivision; }
    void SetNextDivision(Competition* division) { m_nextDivision = division; }
    Competition* GetOtherDivision() const { return m_otherDivision; }
    void SetOtherDivision(Competition* division) { m_otherDivision = division; }
    // Nothing edits the second person; the builder sets it.
    void SetSecondPerson(Person* person) { m_secondPerson = person; }
    Competition* GetContinentalCup() const { return m_continentalCup; }
    void SetContinentalCup(Competition* cup) { m_continentalCup = cup; }
    int8_t GetContinentalSeeding() const { return m_continentalSeeding; }
    void SetContinentalSeeding(int8_t seeding) { m_continentalSeeding = seeding; }
    Person* GetManager() const { return m_manager; }
    Person* GetSecondPerson() const { return m_secondPerson; }

    // The nation of the owning club (club teams only).
    Nation* GetOwnerClubNation() const;
    void SetOwnerClubNation(Nation* nation);

    // Stadium and the pending move.
    Stadium* GetStadium() const { return m_stadium; }
    void SetStadium(Stadium* stadium);
    // The stadium-table clean-up: drops the stadium here and as the
    // pending move's current stadium.
    void ClearStadium(Stadium* stadium);
    StadiumChange* GetPendingStadiumChange() const { return m_pendingChange; }
    void SetPendingStadiumChange(StadiumChange* change) { m_pendingChange = change; }
    Stadium* GetNewStadium() const;
    Stadium* GetAlternativeStadium() const;
    const ShortDate& GetStadiumLeaveDate() const;
    const ShortDate& GetStadiumStartDate() const;
    void SetNewStadium(Stadium* stadium);
    void SetAlternativeStadium(Stadium* stadium);
    void SetStadiumLeaveDate(const ShortDate& date);
    void SetStadiumStartDate(const ShortDate& date);
    void DeletePendingStadiumChange();

    // People. AddPerson and RemovePerson are called by the person code
    // whenever a person's job or team changes.
    void AddPerson(Person* person, uint8_t job);
    void RemovePerson(Person* person);
    void SetManager(Person* person);
    void AddCoach(Person* person);
    void AddPhysio(Person* person);
    void AddPlayer(Person* person);
    void RemoveCoach(Person* person);
    void RemovePhysio(Person* person);
    void RemovePlayer(Person* person);
    size_t GetPlayers(DBRecordArray& records) const;
    void GetPhysios(DBRecordArray& records) const;
    void GetCoaches(DBRecordArray& records) const;
    bool HasPlayer(const Person* person) const;
    bool HasPhysio(const Person* person) const;
    bool HasCoach(const Person* person) const;

    // Debts and the budget entry (the first debt of source 0).
    size_t GetDebtCount() const;
    ClubDebt* GetDebtAt(size_t index) const;
    ClubDebt* AddDebt();
    void RemoveDebt(ClubDebt* debt);
    void AttachDebt(ClubDebt* debt);
    void DeleteAllDebts();
    int32_t GetTransferBudget() const;
    int32_t GetWageBudget() const;
    void SetTransferBudget(int32_t value);
    void SetWageBudget(int32_t value);

    // Season history.
    ClubHistory* AddHistory();
    void DeleteHistory(ClubHistory* line);
    void GetHistory(DBRecordArray& lines) const;
    void AttachHistory(ClubHistory* line);
    void DeleteAllHistory();
    Competition* GetDivisionInYear(uint16_t year) const;
    uint8_t GetHistoryCount() const;

    // Average points.
    void AttachAveragePoints(AveragePoints* entry);
    void DeleteAllAveragePoints();
    uint8_t GetAveragePointsCount() const;

    // Club records.
    ClubRecord* GetClubRecord(int8_t type) const;
    ClubRecord* GetOrCreateClubRecord(int8_t type);
    void DropClubRecordIfEmpty(ClubRecord* record);
    void AttachClubRecord(ClubRecord* record);
    void DeleteAllClubRecords();
    uint8_t GetClubRecordCount() const;

    // One getter and setter per field of the club-record page.
    VEX_TEAM_RECORD_ACCESSORS

protected:
    // The body shared by teams and national teams.
    bool ReadTeamBody(BufferedDataInputStream& stream);
    bool WriteTeamBody(BufferedDataOutputStream& stream);

private:
    Person* GetRecordPerson(int8_t type) const;
    void SetRecordPerson(int8_t type, Person* person);
    wxString GetRecordPersonName(int8_t type) const;
    void SetRecordPersonName(int8_t type, const wxString& name);
    Team* GetRecordOtherTeam(int8_t type) const;
    void SetRecordOtherTeam(int8_t type, Team* team);
    int32_t GetRecordNumber(int8_t type, ClubRecord::Field field) const;
    void SetRecordNumber(int8_t type, ClubRecord::Field field, int32_t value);
    ShortDate GetRecordDate(int8_t type, ClubRecord::Field field) const;
    void SetRecordDate(int8_t type, ClubRecord::Field field, const ShortDate& date);

    void DetachManager();
    ClubDebt* FindBudgetEntry() const;
    void SetBudget(bool transfer, int32_t value);
    bool ReadVersionedRows(BufferedDataInputStream& stream);
    bool ReadPeopleLists(BufferedDataInputStream& stream);

    uint8_t m_byte1 = 0;
    uint8_t m_lastPosition = 0;
    uint8_t m_byte2 = 0;
    RecordRef<Competition> m_division;
    RecordRef<Competition> m_lastDivision;
    RecordRef<Competition> m_nextDivision;
    RecordRef<Stadium> m_stadium;
    RecordRef<Person> m_manager;
    RecordRef<Competition> m_continentalCup;
    RecordRef<Competition> m_otherDivision;
    PersonArray* m_physios = nullptr;
    PlayerArray* m_players = nullptr;
    PersonArray* m_coaches = nullptr;
    RecordRef<TeamContainer> m_owner;
    CompactString m_name;
    CompactString m_shortName;
    RecordRef<Person> m_secondPerson;
    uint16_t m_reputation = 0;
    int8_t m_continentalSeeding = 0;
    int8_t m_teamType = kFirstTeam;
    uint8_t m_ownerKind = kNoOwner;
    uint8_t m_byte3 = 0;
    uint8_t m_byte4 = 0;
    int8_t m_byte5 = 0;
    StadiumChange* m_pendingChange = nullptr;
    ClubDebtArray* m_debts = nullptr;
    ClubHistoryArray* m_history = nullptr;
    AveragePointsArray* m_averagePoints = nullptr;
    ClubRecordArray* m_clubRecords = nullptr;
};

#endif
