/*
 * Holds a person's two names as plain strings and builds from them the list name, the display name
 * and the text that searches run against. On file the names and a reserved byte come before the
 * Person part, so Read and Write must keep the same order. Each step runs only if the one before
 * it succeeded.
 */
#include "people/RetiredPerson.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseRecordSection.h"
#include "core/FoldedText.h"
#include "core/FourCC.h"
#include "core/SectionCatalogue.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(RetiredPerson, 150)

RetiredPerson::~RetiredPerson() = default;

// Names "A" and "B" give "B, A"; with either one empty the other stands alone, without a comma.
// When both are empty the output is cleared as well.
bool RetiredPerson::GetName(wxString& name) const
{
    if (!m_firstName.empty() && !m_secondName.empty()) {
        name = m_secondName;
        name += wxS(", ");
        name += m_firstName;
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
    // The reserved byte is read just to move past it; its value is dropped, and Write puts 0 in
    // its place.
    return stream.ReadString(m_firstName) && stream.ReadString(m_secondName) && stream.ReadUInt8(reserved) &&
           Person::Read(stream);
}

bool RetiredPerson::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_firstName) && stream.WriteString(m_secondName) && stream.WriteUInt8(0) &&
           Person::Write(stream);
}

// Folded on the stack as a living person's names are. The display name is
// tested only when it holds both names: a single name is part of the full
// display name, tested first.
bool RetiredPerson::MatchesName(const wxString& text) const
{
    FoldedText folded;
    folded.Append(m_firstName);
    folded.Append(' ');
    folded.Append(m_secondName);
    if (folded.Contains(text))
        return true;
    if (m_firstName.empty() || m_secondName.empty())
        return false;
    // The first pass tested "A B"; this one tests "B, A", so a search for text copied from the
    // list name also finds the person.
    folded.Clear();
    folded.Append(m_secondName);
    folded.AppendAscii(", ");
    folded.Append(m_firstName);
    return folded.Contains(text);
}

bool RetiredPerson::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kRetiredPersonDetails));
    return true;
}

uint32_t RetiredPerson::GetDefaultSection() const
{
    return vex::Section::kRetiredPersonDetails;
}

uint32_t RetiredPerson::GetImageCode() const
{
    return vex::RecordImage::kRetiredPerson;
}
