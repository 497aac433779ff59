#ifndef VEX_PEOPLE_LOAN_H
#define VEX_PEOPLE_LOAN_H

#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Club;
class Person;
class Team;

// A player on loan to another club's team. The person learns of its loan
// when the record is linked up.
//
// On file: int32 person index, int32 team index, start date, end date, u8
// flags, s8 squad number, int32 future cash, s8 wages percentage, trailer.
class Loan : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Loan)

public:
    static constexpr uint8_t kRecallFlag = 0x04;

    Loan() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person = person; }
    Team* GetTeam() const { return m_team.Get(); }
    // The club that owns the team; none without a team.
    Club* GetClub() const;
    // Stores the club's main team, or none.
    void SetClub(Club* club);

    ShortDate GetStartDate() const { return m_startDate; }
    void SetStartDate(const ShortDate& date) { m_startDate = date; }
    ShortDate GetEndDate() const { return m_endDate; }
    void SetEndDate(const ShortDate& date) { m_endDate = date; }
    bool CanBeRecalled() const { return (m_flags & kRecallFlag) != 0; }
    // Sets or clears the recall bit only; the other bits are carried.
    void SetCanBeRecalled(bool recall);
    uint8_t GetFlags() const { return m_flags; }
    int8_t GetSquadNumber() const { return m_squadNumber; }
    void SetSquadNumber(int8_t number) { m_squadNumber = number; }
    int32_t GetFutureCash() const { return m_futureCash; }
    void SetFutureCash(int32_t cash) { m_futureCash = cash; }
    int8_t GetWagesPercentage() const { return m_wagesPercentage; }
    void SetWagesPercentage(int8_t percentage) { m_wagesPercentage = percentage; }

private:
    // The bytes first, into the room the base leaves, then the wider fields,
    // so that no byte is padding.
    uint8_t m_flags = 0;
    int8_t m_squadNumber = 0;
    int8_t m_wagesPercentage = 0;
    PackedDate m_startDate;
    PackedDate m_endDate;
    int32_t m_futureCash = 0;
    RecordRef<Person> m_person;
    RecordRef<Team> m_team;
};

#endif
