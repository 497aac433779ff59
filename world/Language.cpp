/*
 * Stores a language record and answers the editor's questions about it. Read and Write handle the
 * same fields in the same order, and LinkUp then resolves the nation, the one reference a language
 * holds. Its name sits in the record itself, so naming and searching need no per-language entry.
 */
#include "world/Language.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "world/LanguageEntries.h"
#include "world/Nation.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Language, 100)

Language::~Language() = default;

bool Language::GetName(wxString& name) const
{
    // Succeeds even when the name is empty, so callers can't use the result to detect a missing
    // name.
    name = m_name.ToWxString();
    return true;
}

bool Language::CreateNew()
{
    m_nameByte = 0;
    m_fileOffset = 0;
    m_influence = 0;
    m_difficulty = 0;
    for (int16_t& value : m_values)
        value = 0;
    m_nation.Set(nullptr);
    return DatabaseRecord::CreateNew();
}

bool Language::Read(BufferedDataInputStream& stream)
{
    // A failed read returns at once and leaves the fields read so far changed, so the record isn't
    // usable after false.
    if (!stream.ReadString(m_name) || !stream.ReadInt8(m_nameByte) || !stream.ReadInt32(m_fileOffset) ||
        !stream.ReadInt8(m_influence) || !stream.ReadInt8(m_difficulty))
        return false;
    for (int16_t& value : m_values)
        if (!stream.ReadInt16(value))
            return false;
    return m_nation.Read(stream) && DatabaseRecord::Read(stream);
}

bool Language::Write(BufferedDataOutputStream& stream)
{
    // The offset goes out as it stands at this moment, so SetFileOffset has to run before this
    // call for a new block position to reach the file.
    if (!stream.WriteString(m_name) || !stream.WriteInt8(m_nameByte) || !stream.WriteInt32(m_fileOffset) ||
        !stream.WriteInt8(m_influence) || !stream.WriteInt8(m_difficulty))
        return false;
    for (int16_t value : m_values)
        if (!stream.WriteInt16(value))
            return false;
    return m_nation.WriteIndex(stream) && DatabaseRecord::Write(stream);
}

void Language::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Language.nation", m_nation);
}

bool Language::LinkUp(DatabaseTables& database)
{
    database.ResolveNationPointer(m_nation);
    return true;
}

bool Language::MatchesName(const wxString& text) const
{
    // m_name is a CompactString, which selects that overload; the text must already be lower-cased
    // and folded.
    return NameContainsSearch(m_name, text);
}

bool Language::GetProperty(uint32_t id, PropertyValue& value) const
{
    switch (id) {
    case vex::FourCC("infl"):
        value.SetInt(m_influence);
        return true;
    case vex::FourCC("diff"):
        value.SetInt(m_difficulty);
        return true;
    case vex::FourCC("nati"):
        value.SetRecord(m_nation.Get());
        return true;
    default:
        // Codes not handled here fall through to the base record, which decides whether they are
        // known.
        return DatabaseRecord::GetProperty(id, value);
    }
}

bool Language::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kLanguageDetails));
    return true;
}
