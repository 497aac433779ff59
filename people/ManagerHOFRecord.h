#ifndef VEX_PEOPLE_MANAGERHOFRECORD_H
#define VEX_PEOPLE_MANAGERHOFRECORD_H

#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <wx/string.h>

#include <cstdint>

class Continent;
class Nation;
class Person;
class Team;

// A manager's entry in the hall of fame. While the manager exists the
// record points at the person; when the person is deleted the record keeps
// the names instead.
//
// On file: u8, int32 person index, first, second and common name, date,
// int32 nation index, string, int32 team index, int32 second nation index,
// int32 continent index, u8, u8, trailer. The unnamed fields are carried.
class ManagerHOFRecord : public DatabaseRecord
{
    VEX_DECLARE_POOLED(ManagerHOFRecord)

public:
    ManagerHOFRecord() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person = person; }
    Team* GetTeam() const { return m_team.Get(); }
    void SetTeam(Team* team) { m_team = team; }
    // Nothing edits these; the builder sets them.
    void SetNation(Nation* nation) { m_nation = nation; }
    void SetSecondNation(Nation* nation) { m_secondNation = nation; }
    void SetContinent(Continent* continent) { m_continent = continent; }
    Nation* GetNation() const { return m_nation.Get(); }
    Nation* GetSecondNation() const { return m_secondNation.Get(); }
    Continent* GetContinent() const { return m_continent.Get(); }

    const wxString& GetFirstName() const { return m_firstName; }
    const wxString& GetSecondName() const { return m_secondName; }
    const wxString& GetCommonName() const { return m_commonName; }
    // The person's names, kept when the person itself goes.
    void SetNames(const wxString& first, const wxString& second, const wxString& common);

private:
    // The small fields first, into the room the base leaves.
    uint8_t m_firstByte = 0;
    uint8_t m_lastBytes[2] = {};
    PackedDate m_date;
    RecordRef<Person> m_person;
    RecordRef<Nation> m_nation;
    RecordRef<Team> m_team;
    RecordRef<Nation> m_secondNation;
    RecordRef<Continent> m_continent;
    wxString m_firstName;
    wxString m_secondName;
    wxString m_commonName;
    wxString m_text;
};

#endif
