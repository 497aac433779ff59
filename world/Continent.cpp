/*
 * Loads, saves, names and searches one continent. The names come from the current language's
 * entry, while the bytes and the strength sit in the record itself and are streamed ahead of the
 * base record. Read and Write must stay in step field by field.
 */
#include "world/Continent.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/SectionCatalogue.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Continent, 6)

Continent::~Continent() = default;

bool Continent::GetName(wxString& name) const
{
    const ContinentLang* entry = GetCurrentLanguageEntry();
    if (entry == nullptr)
        return false;
    // A continent given only one of its other names is shown by it.
    name = entry->GetName();
    if (name.empty())
        name = entry->GetThreeLetterName();
    if (name.empty())
        name = entry->GetFederationName();
    if (name.empty())
        name = entry->GetShortFederationName();
    // True means that an entry exists; the name can still be empty when all four candidates are.
    return true;
}

bool Continent::CreateNew()
{
    for (uint8_t& byte : m_bytes)
        byte = 0;
    m_regionalStrength = 0.0f;
    return DatabaseRecord::CreateNew();
}

bool Continent::Read(BufferedDataInputStream& stream)
{
    for (uint8_t& byte : m_bytes)
        if (!stream.ReadUInt8(byte))
            return false;
    // The byte after the strength is expected to be 0 and is not kept, so Write puts out a literal
    // 0 in its place.
    return stream.ReadFloat(m_regionalStrength) && stream.ReadExpectedUInt8(0, true) &&
           DatabaseRecord::Read(stream);
}

bool Continent::Write(BufferedDataOutputStream& stream)
{
    for (uint8_t byte : m_bytes)
        if (!stream.WriteUInt8(byte))
            return false;
    return stream.WriteFloat(m_regionalStrength) && stream.WriteUInt8(0) && DatabaseRecord::Write(stream);
}

bool Continent::MatchesName(const wxString& text) const
{
    const ContinentLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr && entry->MatchesName(text);
}

bool Continent::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kContinentDetails));
    return true;
}

wxString Continent::GetCurrentName() const
{
    // Unlike GetName, no other name stands in when this one is empty.
    const ContinentLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr ? entry->GetName() : wxString();
}
