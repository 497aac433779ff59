#include "people/RetiredPerson.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseRecordSection.h"
#include "core/FourCC.h"
#include "core/StringUtils.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(RetiredPerson, 150)

RetiredPerson::~RetiredPerson() = default;

bool RetiredPerson::GetName(wxString& name) const
{
    if (!m_firstName.empty() && !m_secondName.empty()) {
        name = m_secondName + ", " + m_firstName;
        return true;
    }
    if (!m_firstName.empty() || !m_secondName.empty()) {
        name = m_firstName.empty() ? m_secondName : m_firstName;
        return true;
    }
    name.clear();
    return false;
}

void RetiredPerson::GetFullDisplayName(wxString& name) const
{
    name = m_firstName + " " + m_secondName;
}

bool RetiredPerson::Read(BufferedDataInputStream& stream)
{
    m_firstName.clear();
    m_secondName.clear();
    uint8_t reserved = 0;
    return stream.ReadString(m_firstName) && stream.ReadString(m_secondName) && stream.ReadUInt8(reserved) &&
           Person::Read(stream);
}

bool RetiredPerson::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_firstName) && stream.WriteString(m_secondName) && stream.WriteUInt8(0) &&
           Person::Write(stream);
}

bool RetiredPerson::MatchesName(const wxString& text) const
{
    wxString name;
    GetFullDisplayName(name);
    if (StringContainsFolded(LowerCaseInvariant(name), text, false))
        return true;
    if (GetName(name) && !name.empty())
        return StringContainsFolded(LowerCaseInvariant(name), text, false);
    return false;
}

bool RetiredPerson::GetSections(DBSectionArray& sections) const
{
    sections.Add(new DatabaseRecordSection(_("Details"), vex::FourCC("rtpd"), vex::FourCC("rpid")));
    return true;
}

uint32_t RetiredPerson::GetDefaultSection() const
{
    return vex::FourCC("rtpd");
}

uint32_t RetiredPerson::GetImageCode() const
{
    return vex::FourCC("rpdi");
}
