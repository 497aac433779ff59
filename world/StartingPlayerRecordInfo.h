#ifndef VEX_WORLD_STARTINGPLAYERRECORDINFO_H
#define VEX_WORLD_STARTINGPLAYERRECORDINFO_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "world/TransferInfo.h"

#include <wx/string.h>

#include <cstdint>

class Person;

// A record of two starting players, each kept by reference and by name so
// that a deleted person lives on by name.
class StartingPlayerRecordInfo : public TransferInfo
{
    VEX_DECLARE_POOLED(StartingPlayerRecordInfo)
public:
    static constexpr uint8_t kType = 9;

    StartingPlayerRecordInfo() = default;
    ~StartingPlayerRecordInfo() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    void LinkUp(DatabaseTables& database) override;
    uint8_t GetType() const override { return kType; }
    // Copies the names of a deleted person into the item and drops the
    // reference; always false, so the item itself stays.
    bool RefersToPerson(Person* person) override;

    Person* GetFirstPerson() const { return m_first.person; }
    Person* GetSecondPerson() const { return m_second.person; }
    // Stores the person and copies its names (empty for no actual person).
    void SetFirstPerson(Person* person) { m_first.SetPerson(person); }
    void SetSecondPerson(Person* person) { m_second.SetPerson(person); }
    wxString GetFirstPersonFirstName() const { return m_first.firstName.ToWxString(); }
    wxString GetFirstPersonSecondName() const { return m_first.secondName.ToWxString(); }
    wxString GetSecondPersonFirstName() const { return m_second.firstName.ToWxString(); }
    wxString GetSecondPersonSecondName() const { return m_second.secondName.ToWxString(); }
    void SetFirstPersonFirstName(const wxString& name) { m_first.firstName = name; }
    void SetFirstPersonSecondName(const wxString& name) { m_first.secondName = name; }
    void SetSecondPersonFirstName(const wxString& name) { m_second.firstName = name; }
    void SetSecondPersonSecondName(const wxString& name) { m_second.secondName = name; }
    uint16_t GetFirstValue() const { return m_first.value; }
    uint16_t GetSecondValue() const { return m_second.value; }
    void SetFirstValue(uint16_t value) { m_first.value = value; }
    void SetSecondValue(uint16_t value) { m_second.value = value; }

    bool IsEmpty() const;

private:
    struct Entry
    {
        RecordRef<Person> person;
        CompactString firstName;
        CompactString secondName;
        uint16_t value = 0;

        void SetPerson(Person* target);
        void CopyNames();
    };

    Entry m_first;
    Entry m_second;
};

#endif
