#ifndef VEX_PEOPLE_CONFIDENCE_H
#define VEX_PEOPLE_CONFIDENCE_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"

#include <cstdint>

class Person;

// The board's and the fans' confidence in a person. The person learns of
// it when the record is linked up.
//
// On file: int32 person index, u16 board, u16 fans, trailer.
class Confidence : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Confidence)

public:
    Confidence() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person = person; }
    uint16_t GetBoardConfidence() const { return m_boardConfidence; }
    void SetBoardConfidence(uint16_t value) { m_boardConfidence = value; }
    uint16_t GetFanConfidence() const { return m_fanConfidence; }
    void SetFanConfidence(uint16_t value) { m_fanConfidence = value; }

private:
    RecordRef<Person> m_person;
    uint16_t m_boardConfidence = 0;
    uint16_t m_fanConfidence = 0;
};

#endif
