#ifndef VEX_PEOPLE_STARTINGINJURY_H
#define VEX_PEOPLE_STARTINGINJURY_H

#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Injury;
class Person;

// An injury a person starts the game with. The person lists it when the
// record is linked up.
//
// On file: int32 person index, int32 injury index, start date, end date,
// u8 future, u8 permanent, s8 severity, trailer.
class StartingInjury : public DatabaseRecord
{
    VEX_DECLARE_POOLED(StartingInjury)

public:
    StartingInjury() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person = person; }
    Injury* GetInjury() const { return m_injury.Get(); }
    void SetInjury(Injury* injury) { m_injury = injury; }
    ShortDate GetStartDate() const { return m_startDate; }
    void SetStartDate(const ShortDate& date) { m_startDate = date; }
    ShortDate GetEndDate() const { return m_endDate; }
    void SetEndDate(const ShortDate& date) { m_endDate = date; }
    bool IsFuture() const { return m_future; }
    void SetFuture(bool future) { m_future = future; }
    bool IsPermanent() const { return m_permanent; }
    void SetPermanent(bool permanent) { m_permanent = permanent; }
    int8_t GetSeverity() const { return m_severity; }
    void SetSeverity(int8_t severity) { m_severity = severity; }

private:
    // The bytes first, into the room the base leaves, then the wider fields,
    // so that no byte is padding.
    bool m_future = false;
    bool m_permanent = false;
    int8_t m_severity = 0;
    PackedDate m_startDate;
    PackedDate m_endDate;
    RecordRef<Person> m_person;
    RecordRef<Injury> m_injury;
};

#endif
