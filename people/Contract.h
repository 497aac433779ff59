#ifndef VEX_PEOPLE_CONTRACT_H
#define VEX_PEOPLE_CONTRACT_H

#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"
#include "core/Streamable.h"

#include <cstdint>

class Club;
class ClauseArray;
class DatabaseTables;
class DatabaseRecord;
class Nation;
class Person;
class ReferenceVisitor;

// A person's employment by a club or a nation: wage, bonuses, dates, squad
// number and clauses. Contracts live inside their person's body on file and
// name their person and employer by table index until link-up.
class Contract : public Streamable
{
    VEX_DECLARE_POOLED(Contract)

public:
    static constexpr int8_t kNoEmployer = -1;
    static constexpr int8_t kClubEmployer = 0;
    static constexpr int8_t kNationEmployer = 1;
    static constexpr uint8_t kFullTime = 1;
    static constexpr uint8_t kNewContractType = 5;
    static constexpr uint8_t kCoOwnedFlag = 0x01;
    // Versions that still carry obsolete fields of the body.
    static constexpr uint16_t kLastVersionWithOldBonus = 1129;
    static constexpr uint16_t kLastVersionWithOldPair = 1128;
    static constexpr uint16_t kFirstVersionWithFixedByte = 1040;

    Contract() = default;
    ~Contract() override;

    Contract(const Contract&) = delete;
    Contract& operator=(const Contract&) = delete;

    // The values of a new contract of the person.
    void Init(Person* person, bool coOwned);

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // Person by the people table; employer by the club or the nation table
    // as the employer kind says.
    void LinkUp(DatabaseTables& database);

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person = person; }

    // The employer and its kind (0 club, 1 nation, -1 none).
    int8_t GetEmployerKind() const { return m_employerKind; }
    DatabaseRecord* GetEmployer() const { return m_employer.Get(); }
    void SetEmployer(Club* club);
    void SetEmployer(Nation* nation);
    void ClearEmployer();
    Club* GetClub() const;
    Nation* GetNation() const;
    bool IsClubContract() const { return m_employerKind == kClubEmployer; }
    bool IsNationContract() const { return m_employerKind == kNationEmployer; }

    // The dates are kept packed (a quarter of a million contracts), so they
    // are handed out by value.
    ShortDate GetStartDate() const { return m_startDate; }
    ShortDate GetExpiryDate() const { return m_expiryDate; }
    void SetStartDate(const ShortDate& date) { m_startDate = date; }
    void SetExpiryDate(const ShortDate& date) { m_expiryDate = date; }

    int32_t GetWage() const { return m_wage; }
    void SetWage(int32_t wage) { m_wage = wage; }
    int32_t GetAppearanceBonus() const { return m_appearanceBonus; }
    void SetAppearanceBonus(int32_t bonus) { m_appearanceBonus = bonus; }
    int32_t GetGoalBonus() const { return m_goalBonus; }
    void SetGoalBonus(int32_t bonus) { m_goalBonus = bonus; }
    int8_t GetSquadNumber() const { return m_squadNumber; }
    void SetSquadNumber(int number) { m_squadNumber = static_cast<int8_t>(number); }

    uint8_t GetContractType() const { return m_contractType; }
    bool IsFullTime() const { return m_contractType == kFullTime; }
    void SetFullTime(bool fullTime) { m_contractType = fullTime ? kFullTime : 0; }
    uint8_t GetFlags() const { return m_flags; }
    bool IsCoOwned() const { return (m_flags & kCoOwnedFlag) != 0; }
    void SetCoOwned(bool coOwned);

    // The clauses: -1 for a type the contract lacks, with or without a
    // clause list (an empty list is not kept, on file the two are one).
    ClauseArray* GetClauses() const { return m_clauses; }
    int32_t GetMinimumFee() const;
    int32_t GetRelegationReleaseFee() const;
    int32_t GetNonPromotionReleaseFee() const;
    int8_t GetYearlyWageIncrease() const;
    int8_t GetPromotionWageIncrease() const;
    int8_t GetRelegationWageDecrease() const;
    // Each creates the clause list first when there is none; a negative
    // value removes the clause.
    void SetMinimumFee(int32_t value);
    void SetRelegationReleaseFee(int32_t value);
    void SetNonPromotionReleaseFee(int32_t value);
    // The wage changes keep the low byte of the value, sign-extended.
    void SetYearlyWageIncrease(int value);
    void SetPromotionWageIncrease(int value);
    void SetRelegationWageDecrease(int value);

private:
    bool ReadFixedPart(BufferedDataInputStream& stream);
    bool ReadClauses(BufferedDataInputStream& stream);
    bool ReadEmployment(BufferedDataInputStream& stream);
    ClauseArray& Clauses();

    // Ordered by size so that the contract has no padding.
    ClauseArray* m_clauses = nullptr;
    RecordRef<Person> m_person;
    RecordRef<DatabaseRecord> m_employer;
    int32_t m_appearanceBonus = 0;
    int32_t m_goalBonus = 0;
    int32_t m_wage = 0;
    PackedDate m_expiryDate;
    PackedDate m_startDate;
    uint8_t m_contractType = kNewContractType;
    uint8_t m_flags = 0;
    int8_t m_employerKind = kNoEmployer;
    int8_t m_squadNumber = -1;
};

#endif
