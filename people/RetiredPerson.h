#ifndef VEX_PEOPLE_RETIREDPERSON_H
#define VEX_PEOPLE_RETIREDPERSON_H

#include "core/PoolAllocator.h"
#include "people/Person.h"

#include <wx/string.h>

#include <cstdint>

class DBSectionArray;

// A person known only by a first and a second name, kept as plain strings
// of its own. Stream kind 5. Body on file: both names, a reserved byte
// (written 0, any value read), then the Person part.
class RetiredPerson : public Person
{
    VEX_DECLARE_POOLED(RetiredPerson)

public:
    static constexpr uint8_t kStreamKind = 5;

    RetiredPerson() = default;
    ~RetiredPerson() override;

    // Second name, ", ", first name; the one present alone; false when both
    // are empty.
    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetStreamKind() const override { return kStreamKind; }
    bool MatchesName(const wxString& text) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override;
    uint32_t GetImageCode() const override;
    // First name, a blank, second name; the blank is always there.
    void GetFullDisplayName(wxString& name) const override;

    const wxString& GetFirstName() const { return m_firstName; }
    void SetFirstName(const wxString& name) { m_firstName = name; }
    const wxString& GetSecondName() const { return m_secondName; }
    void SetSecondName(const wxString& name) { m_secondName = name; }

private:
    wxString m_firstName;
    wxString m_secondName;
};

#endif
