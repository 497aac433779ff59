#ifndef VEX_PEOPLE_FUTURETRANSFER_H
#define VEX_PEOPLE_FUTURETRANSFER_H

#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Club;
class Person;
class Team;

// A move to another club's team already agreed for a later date. The person
// learns of it when the record is linked up.
//
// On file: int32 person index, int32 team index, transfer date, int32 fee,
// int32 wage, s8 (carried), contract end date, u8 new job, trailer.
class FutureTransfer : public DatabaseRecord
{
    VEX_DECLARE_POOLED(FutureTransfer)

public:
    FutureTransfer() = default;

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

    ShortDate GetTransferDate() const { return m_transferDate; }
    void SetTransferDate(const ShortDate& date) { m_transferDate = date; }
    ShortDate GetContractEndDate() const { return m_contractEndDate; }
    void SetContractEndDate(const ShortDate& date) { m_contractEndDate = date; }
    int32_t GetFee() const { return m_fee; }
    void SetFee(int32_t fee) { m_fee = fee; }
    int32_t GetWage() const { return m_wage; }
    void SetWage(int32_t wage) { m_wage = wage; }
    uint8_t GetNewJob() const { return m_newJob; }
    void SetNewJob(uint8_t job) { m_newJob = job; }

private:
    // The bytes first, into the room the base leaves, then the wider fields,
    // so that no byte is padding.
    int8_t m_carried = 0;
    uint8_t m_newJob = 0;
    PackedDate m_transferDate;
    PackedDate m_contractEndDate;
    int32_t m_fee = 0;
    int32_t m_wage = 0;
    RecordRef<Person> m_person;
    RecordRef<Team> m_team;
};

#endif
