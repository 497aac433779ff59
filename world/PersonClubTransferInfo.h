#ifndef VEX_WORLD_PERSONCLUBTRANSFERINFO_H
#define VEX_WORLD_PERSONCLUBTRANSFERINFO_H

#include "core/RecordRef.h"
#include "world/TransferInfo.h"

#include <cstdint>

class Club;
class Person;

// The common part of the items that tie one person to one club: the person
// is stored by unique ID, the club by table index.
class PersonClubTransferInfo : public TransferInfo
{
public:
    ~PersonClubTransferInfo() override;

    // Every kind writes the person and the club once.
    void VisitReferences(ReferenceVisitor& visitor) const override;
    void LinkUp(DatabaseTables& database) override;
    Person* GetPerson() const override;
    bool RefersToPerson(Person* person) override;
    bool RefersToClub(const Club* club) const override;

    void SetPerson(Person* person) { m_person = person; }
    Club* GetClub() const { return m_club; }
    void SetClub(Club* club) { m_club = club; }

protected:
    PersonClubTransferInfo() = default;

    RecordRef<Person> m_person;
    RecordRef<Club> m_club;
};

#endif
