#ifndef VEX_PEOPLE_PERSON_H
#define VEX_PEOPLE_PERSON_H

#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"

#include <wx/string.h>

#include <cstdint>

class ActualPerson;

// The base of every record of the people table: actual persons (players,
// non-players, officials) and retired persons. It adds a flags word that is
// carried from file to file. Its part of a body on file: u16 flags, an
// obsolete u16 0 up to data version 1123, then the record trailer.
class Person : public DatabaseRecord
{
public:
    static constexpr uint16_t kCityOfBirthFlag = 0x4000;
    static constexpr uint16_t kLastVersionWithOldWord = 1123;

    ~Person() override;

    // The people table's record factory: kinds 1 to 4 give an ActualPerson
    // of that person type, 5 a RetiredPerson, anything else null.
    static Person* Create(uint8_t kind);

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return vex::RecordType::kPerson; }
    int GetDeleteRule() const override { return 1; }
    // LinkUpOwnParts, then CountSharedReferences.
    bool LinkUp(DatabaseTables& database) override;

    // A person links up in two steps, so that the people can link up on
    // every core at once: the first resolves what only this person holds
    // and changes nothing else, the second counts the person as a user of
    // the records it shares with others (its names) and runs on one thread.
    virtual void LinkUpOwnParts(DatabaseTables& database);
    virtual void CountSharedReferences();

    virtual bool IsActualPerson() const { return false; }
    virtual ActualPerson* AsActualPerson() { return nullptr; }
    virtual const ActualPerson* AsActualPerson() const { return nullptr; }
    // The name as the person's other records keep it beside their link
    // (award histories, search matching): first name before second name.
    virtual void GetFullDisplayName(wxString& name) const;

    uint16_t GetFlags() const { return m_flags; }
    void SetFlags(uint16_t flags) { m_flags = flags; }
    void ClearCityOfBirthFlag() { m_flags = static_cast<uint16_t>(m_flags & ~kCityOfBirthFlag); }

protected:
    Person() = default;

private:
    uint16_t m_flags = 0;
};

#endif
