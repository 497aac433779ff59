/*
 * Declares the club record, which joins its own streamed facts with values taken from its teams.
 * Facts such as attendance, status and flags sit in fields with inline accessors, while finance,
 * people, transfer conditions and divisions live in separately allocated objects the club deletes.
 * A club is either made by CreateNew, which gives it a first team, or filled by Read and then
 * LinkUp, after which its references can be used as pointers. Names, affiliations and installments
 * are attached separately and are not part of the club's own streamed rows.
 */
#ifndef VEX_WORLD_CLUB_H
#define VEX_WORLD_CLUB_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/ShortDate.h"
#include "world/ClubLang.h"
#include "world/TeamContainer.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// Declared rather than included, since this header uses these types through pointers, references
// and RecordRef. Code that looks inside them needs their own headers.
class AppearanceMoneyInfo;
class ClubDebt;
class ClubFinance;
class ClubHistory;
class ClubLanguageArray;
class ClubLink;
class ClubLinkArray;
class ClubRegionalDivision;
class Competition;
class DBRecordArray;
class InstallmentsArray;
class Language;
class MonthlyInstallments;
class Nation;
class NextSalePercentageInfo;
class OtherIncomeArray;
class PersonArray;
class PlayerBuyBackInfo;
class PropertiedArray;
class RegionalDivisionArray;
class TransferInfo;
class TransferInfoList;
class UEFATeamCoefficient;

// A club: a team container (team 0 its first team) with its own facts,
// people, finances, transfer conditions, regional divisions, incomes,
// coefficients, per-language names, affiliations and installments. Many
// of its visible values are its main team's, which it forwards to.
class Club : public TeamContainer
{
    VEX_DECLARE_POOLED(Club)
public:
    // Bit 0 of m_flags, the one flag that has its own accessors here.
    static constexpr uint16_t kPLCFlag = 1u << 0;
    // Job codes of the club's own staff.
    static constexpr uint8_t kChairmanJob = 4;
    // These job codes are bytes of the type AddStaff takes as its job argument.
    static constexpr uint8_t kDirectorJob = 6;
    static constexpr uint8_t kScoutJob = 14;

    // Allocates the finance object, so a new club has one before anything is read.
    Club();
    ~Club() override;

    using TeamContainer::GetName;

    // A new club with its first team, which carries the club's unique ID.
    bool CreateNew() override;
    // Expects the full set of rows for the stream's data version and has no branch for client
    // mode.
    bool Read(BufferedDataInputStream& stream) override;
    // In client mode the club's own part stops after the year founded and a fixed -1; finance,
    // lists and trailer are left out.
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Call it after Read, once the nation and person tables are available: it resolves the nation,
    // the chairman and the references inside the lists.
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kClub; }
    bool MatchesName(const wxString& text) const override;
    // A club without a team is kept out of searches; CreateNew gives a new club one team, so it
    // qualifies at once.
    bool IsSearchable() const override { return GetTeamCount() > 0; }
    int GetDeleteRule() const override { return 2; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override;
    uint32_t GetImageCode() const override;

    void AddStaff(Person* person, uint8_t job) override;
    void RemovePerson(Person* person, bool alsoFromTeams) override;
    // Declaring this overload would hide others of the same name from the base; the using
    // declaration above keeps them callable.
    wxString GetName() const override;
    wxString GetShortName() const override;
    wxArrayString GetFurtherNames() const override;
    void RemovePersonReferences(Person* person) override;
    void RemoveClubReferences(Club* club) override;

    // Affiliations: the links themselves belong to the club-link table.
    void AttachClubLink(ClubLink* link);
    // Takes the link off this club; the link object itself is the table's to delete.
    void DetachClubLink(ClubLink* link);
    size_t GetClubLinkCount() const;
    ClubLink* GetClubLinkAt(size_t index) const;
    void GetAffiliations(PropertiedArray& links) const;
    ClubLink* AddAffiliation();

    // Monthly installments that name the club (their table owns them).
    void AddMonthlyInstallments(MonthlyInstallments* installments);
    // The counterpart of AddMonthlyInstallments, to be called before the installments object goes
    // away, since the club holds a pointer to it.
    void RemoveMonthlyInstallments(MonthlyInstallments* installments);
    size_t GetMonthlyInstallmentsCount() const;

    // Per-language names.
    size_t GetLanguageCount() const;
    ClubLang* GetLanguageAt(size_t index) const;
    ClubLang* FindLanguageEntry(const Language* language) const;
    ClubLang* GetCurrentLanguageEntry() const;
    // Static, so an entry can be made without having a club at hand.
    static ClubLang* CreateLanguageEntry(Language* language);
    ClubLang* AddLanguage(Language* language);
    wxString GetCurrentSixLetterName() const;
    wxString GetCurrentNickname() const;
    wxString GetCurrentNickname2() const;

    // Plain fields.
    Nation* GetNation() const { return m_nation; }
    // Replaces the reference directly. After a Read, use the pointer once LinkUp has resolved it.
    void SetNation(Nation* nation) { m_nation = nation; }
    uint16_t GetYearFounded() const { return m_yearFounded; }
    void SetYearFounded(uint16_t year) { m_yearFounded = year; }
    uint8_t GetProfessionalStatus() const { return m_professionalStatus; }
    void SetProfessionalStatus(uint8_t status) { m_professionalStatus = status; }
    int8_t GetMorale() const { return m_morale; }
    void SetMorale(int8_t morale) { m_morale = morale; }
    int32_t GetAttendance() const { return m_attendance; }
    // Average, minimum and maximum are stored independently, and no setter compares them; keeping
    // them in order is up to the caller.
    void SetAttendance(int32_t value) { m_attendance = value; }
    int32_t GetMinimumAttendance() const { return m_minimumAttendance; }
    void SetMinimumAttendance(int32_t value) { m_minimumAttendance = value; }
    int32_t GetMaximumAttendance() const { return m_maximumAttendance; }
    void SetMaximumAttendance(int32_t value) { m_maximumAttendance = value; }
    int8_t GetTraining() const { return m_training; }
    void SetTraining(int8_t value) { m_training = value; }
    int8_t GetYouthSetup() const { return m_youthSetup; }
    void SetYouthSetup(int8_t value) { m_youthSetup = value; }
    bool HasYouthAcademy() const { return m_youthAcademy; }
    void SetYouthAcademy(bool academy) { m_youthAcademy = academy; }
    int8_t GetHardcoreFansPercentage() const { return m_hardcoreFans; }
    // Stored unchecked in a signed byte, whose top value of 127 leaves room for 0 to 100.
    void SetHardcoreFansPercentage(int8_t value) { m_hardcoreFans = value; }
    int8_t GetTacticalFocus() const { return m_tacticalFocus; }
    void SetTacticalFocus(int8_t value) { m_tacticalFocus = value; }
    // All 16 bits as stored. Data older than version 1048 fills the low eight, and the high ones
    // are then zero.
    uint16_t GetClubFlags() const { return m_flags; }
    bool IsPLC() const { return (m_flags & kPLCFlag) != 0; }
    // Changes bit 0 and keeps the rest: 0x0006 becomes 0x0007 when set, and 0x0007 goes back to
    // 0x0006 when cleared.
    void SetPLC(bool plc) { m_flags = plc ? (m_flags | kPLCFlag) : (m_flags & ~kPLCFlag); }
    // Null while the club has no chairman. Use SetChairman to change it, as that also deals with
    // the person's job and contract.
    Person* GetChairman() const { return m_chairman; }

    // Finance.
    ClubFinance& GetFinance() const { return *m_finance; }
    // Finance belongs to the club itself, so unlike the main team's values further down it exists
    // even when the club has no team.
    int32_t GetBalance() const;
    void SetBalance(int32_t balance);
    bool HasSugarDaddy() const;
    void SetSugarDaddy(bool sugarDaddy);
    int32_t GetFutureIncome() const;
    void SetFutureIncome(int32_t income);
    // Returned by reference: copy the date if it has to outlast a later change.
    const ShortDate& GetFutureIncomeEndDate() const;
    void SetFutureIncomeEndDate(const ShortDate& date);
    int32_t GetStadiumRental() const;
    void SetStadiumRental(int32_t rental);
    float GetAverageMatchTicketPrice() const;
    void SetAverageMatchTicketPrice(float price);
    uint16_t GetAverageSeasonTicketPrice() const;
    void SetAverageSeasonTicketPrice(uint16_t price);

    // Values of the main team; without one a getter answers its empty
    // value and a setter changes nothing.
    uint16_t GetReputation() const;
    // With no team the call has no effect, so a following GetReputation does not answer the value
    // passed in.
    void SetReputation(uint16_t value);
    Stadium* GetStadium() const;
    void SetStadium(Stadium* stadium);
    Competition* GetDivision() const;
    void SetDivision(Competition* division);
    Competition* GetLastDivision() const;
    void SetLastDivision(Competition* division);
    uint8_t GetLastPosition() const;
    void SetLastPosition(uint8_t position);
    Competition* GetNextDivision() const;
    void SetNextDivision(Competition* division);
    Competition* GetOtherDivision() const;
    void SetOtherDivision(Competition* division);
    Competition* GetContinentalCup() const;
    void SetContinentalCup(Competition* cup);
    int8_t GetContinentalSeeding() const;
    void SetContinentalSeeding(int8_t seeding);
    int32_t GetTransferBudget() const;
    void SetTransferBudget(int32_t value);
    int32_t GetWageBudget() const;
    void SetWageBudget(int32_t value);
    size_t GetDebtCount() const;
    ClubDebt* GetDebtAt(size_t index) const;
    ClubDebt* AddDebt();
    void RemoveDebt(ClubDebt* debt);
    void GetHistory(DBRecordArray& lines) const;
    ClubHistory* AddHistory();
    void DeleteHistory(ClubHistory* line);
    Stadium* GetNewStadium() const;
    void SetNewStadium(Stadium* stadium);
    Stadium* GetAlternativeStadium() const;
    void SetAlternativeStadium(Stadium* stadium);
    // A reference here too, so even the empty date answered without a main team has to be an
    // object that outlives the call.
    const ShortDate& GetStadiumLeaveDate() const;
    void SetStadiumLeaveDate(const ShortDate& date);
    const ShortDate& GetStadiumStartDate() const;
    void SetStadiumStartDate(const ShortDate& date);
    Person* GetManager() const;
    void AddCoach(Person* person);
    void AddPhysio(Person* person);
    void AddPlayer(Person* person);

    // People of every team, team by team.
    void GetCoaches(DBRecordArray& records) const;
    void GetPhysios(DBRecordArray& records) const;
    void GetPlayers(DBRecordArray& records) const;
    void RemoveCoach(Person* person);
    void RemovePhysio(Person* person);
    void RemovePlayer(Person* person);

    // Staff set through the person's club job and contract with the main
    // team; nothing happens while the club has no team.
    void SetChairman(Person* person);
    void SetManager(Person* person);
    void AddBoardMember(Person* person);
    void AddScout(Person* person);
    void RemoveBoardMember(Person* person);
    void RemoveScout(Person* person);
    void GetBoardMembers(DBRecordArray& records) const;
    void GetScouts(DBRecordArray& records) const;
    bool HasBoardMember(const Person* person) const;
    // Takes a const person, as the test changes neither the person nor the club.
    bool HasScout(const Person* person) const;

    // Transfer conditions by kind.
    size_t GetBuyBackInfoCount() const;
    // The index runs within buy-back conditions, below GetBuyBackInfoCount; it is not a position
    // in the mixed list of GetTransferInfoList.
    PlayerBuyBackInfo* GetBuyBackInfoAt(size_t index) const;
    size_t GetNextSaleInfoCount() const;
    NextSalePercentageInfo* GetNextSaleInfoAt(size_t index) const;
    size_t GetAppearanceMoneyInfoCount() const;
    AppearanceMoneyInfo* GetAppearanceMoneyInfoAt(size_t index) const;
    // Takes ownership; false (the item deleted) when the list is full.
    bool AddTransferInfo(TransferInfo* item);
    void RemoveTransferInfo(TransferInfo* item);
    // May be null: the list pointer starts empty, and LinkUp tests it for that reason.
    TransferInfoList* GetTransferInfoList() const { return m_transferInfo; }

    // Regional divisions.
    void GetRegionalDivisions(PropertiedArray& divisions) const;
    ClubRegionalDivision* AddRegionalDivision();
    void RemoveRegionalDivision(ClubRegionalDivision* division);
    size_t GetRegionalDivisionCount() const;

    // Continental coefficients by season.
    float GetUEFACoefficient(size_t season) const;
    float GetTotalUEFACoefficient() const;
    void SetUEFACoefficient(size_t season, float value);
    // Null when the club has no coefficients; Write then stores a false flag and no body.
    UEFATeamCoefficient* GetCoefficients() const { return m_coefficients; }

    size_t GetOtherIncomeCount() const;

private:
    // The three read parts have to run in this order, each starting where the one before left the
    // stream.
    bool ReadOwnFields(BufferedDataInputStream& stream);
    bool ReadMoneyAndLists(BufferedDataInputStream& stream);
    bool ReadTrailer(BufferedDataInputStream& stream);
    // The one write part that also runs in client mode, where it returns early with success.
    bool WriteOwnFields(BufferedDataOutputStream& stream);
    bool WriteMoneyAndLists(BufferedDataOutputStream& stream);
    bool WriteTrailer(BufferedDataOutputStream& stream);
    // The main team when the person may be staff (a non-player).
    Team* StaffTeamFor(Person* person) const;

    // Small fields first: they fill the padding at the end of the base.
    uint8_t m_extraByte1 = 0;
    // Each extra byte precedes its extra text in the stream: m_extraByte1, m_extraText1,
    // m_extraByte2, m_extraText2. The class offers no accessors for them, but reads them and
    // writes them back.
    uint8_t m_extraByte2 = 0;
    bool m_youthAcademy = false;
    int8_t m_youthSetup = 0;
    uint8_t m_professionalStatus = 0;
    int8_t m_training = 0;
    int8_t m_morale = 0;
    int8_t m_hardcoreFans = 0;
    int8_t m_tacticalFocus = 0;
    uint16_t m_yearFounded = 0;
    // Two bytes in memory and in written data, whatever width the flags had when read.
    uint16_t m_flags = 0;
    int32_t m_attendance = 0;
    int32_t m_minimumAttendance = 0;
    int32_t m_maximumAttendance = 0;
    // Streamed from data version 1106 on; a new club filled from older data keeps the 0.
    int32_t m_extraValue = 0;
    // Written as an index and resolved to a pointer in LinkUp, like m_chairman below.
    RecordRef<Nation> m_nation;
    RecordRef<Person> m_chairman;
    CompactString m_extraText1;
    CompactString m_extraText2;
    // Owned, like the other raw pointers below: a new one needs its delete in the destructor. Null
    // means that there is no such list.
    PersonArray* m_boardMembers = nullptr;
    PersonArray* m_scouts = nullptr;
    // Has no initialiser here because the constructor allocates it. Read, Write and GetFinance
    // dereference it without a test, so it must not become null.
    ClubFinance* m_finance;
    TransferInfoList* m_transferInfo = nullptr;
    RegionalDivisionArray* m_regionalDivisions = nullptr;
    // Part of the stream since data version 1106; for older data the pointer is left as it was.
    OtherIncomeArray* m_otherIncomes = nullptr;
    // Whether this is null decides the flag that Write stores ahead of the coefficient body.
    UEFATeamCoefficient* m_coefficients = nullptr;
    // Not touched by the club's own Read and Write, so the names do not travel in the club's rows.
    ClubLanguageArray* m_names = nullptr;
    // Filled as links are attached, not from the club's rows; the destructor deletes this array.
    ClubLinkArray* m_links = nullptr;
    InstallmentsArray* m_installments = nullptr;
};

#endif
