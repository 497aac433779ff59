/*
 * Loads, saves and searches one entry's names. Read and Write go through the fields in the same
 * order, so a change to one needs the same change in the other.
 */
#include "world/CompetitionLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "world/LanguageEntries.h"

VEX_IMPLEMENT_POOLED(CompetitionLang, 1200)

CompetitionLang::~CompetitionLang() = default;

bool CompetitionLang::Read(BufferedDataInputStream& stream)
{
    // The chain stops at the first failed read, leaving the fields before it already overwritten.
    return stream.ReadString(m_name) && stream.ReadInt8(m_nameByte) && stream.ReadString(m_shortName) &&
           stream.ReadInt8(m_shortNameByte) && stream.ReadString(m_threeLetterName);
}

bool CompetitionLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_name) && stream.WriteInt8(m_nameByte) && stream.WriteString(m_shortName) &&
           stream.WriteInt8(m_shortNameByte) && stream.WriteString(m_threeLetterName);
}

bool CompetitionLang::MatchesName(const wxString& search) const
{
    return NameContainsSearch(m_name, search) || NameContainsSearch(m_shortName, search) || NameContainsSearch(m_threeLetterName, search);
}
