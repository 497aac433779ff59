#ifndef VEX_PEOPLE_MONTHLYINSTALLMENTS_H
#define VEX_PEOPLE_MONTHLYINSTALLMENTS_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"

#include <cstdint>

class Club;
class Person;

// Monthly installments between two clubs concerning a person. Both clubs
// list the record when it is linked up.
//
// On file: int32 person unique ID, int32 first club unique ID, int32
// second club unique ID, int32, int32 (carried), trailer.
class MonthlyInstallments : public DatabaseRecord
{
    VEX_DECLARE_POOLED(MonthlyInstallments)

public:
    MonthlyInstallments() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Person* GetPerson() const { return m_person.Get(); }
    Club* GetFirstClub() const { return m_firstClub.Get(); }
    Club* GetSecondClub() const { return m_secondClub.Get(); }
    // The editor only carries these records; the database builder makes
    // them. The record leaves the old clubs' lists and joins the new ones',
    // as link-up would list it.
    void SetParties(Person* person, Club* first, Club* second);

private:
    RecordRef<Person> m_person;
    RecordRef<Club> m_firstClub;
    RecordRef<Club> m_secondClub;
    int32_t m_values[2] = {};
};

#endif
