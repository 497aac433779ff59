#ifndef VEX_PEOPLE_RETIREMENT_H
#define VEX_PEOPLE_RETIREMENT_H

#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Person;

// The date a person retires from playing, or from a non-playing career.
// The person learns of it when the record is linked up.
//
// On file: int32 person unique ID, date, u8 playing flag (data version 1107
// on), trailer.
class Retirement : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Retirement)

public:
    static constexpr uint16_t kPlayingFlagVersion = 1107;

    Retirement() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person = person; }
    ShortDate GetDate() const { return m_date; }
    void SetDate(const ShortDate& date) { m_date = date; }
    bool IsPlaying() const { return m_playing; }
    void SetPlaying(bool playing) { m_playing = playing; }

private:
    // Files before the flag held playing retirements only.
    bool m_playing = true;
    PackedDate m_date;
    RecordRef<Person> m_person;
};

#endif
