/*
 * Reads, writes and searches the names of an award in one language. The language itself is not
 * part of this body; it comes in through the constructor.
 */
#include "world/AwardLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "world/LanguageEntries.h"

VEX_IMPLEMENT_POOLED(AwardLang, 1024)

AwardLang::~AwardLang() = default;

bool AwardLang::Read(BufferedDataInputStream& stream)
{
    // The chain stops at the first failure, leaving later fields as they were.
    return stream.ReadString(m_name) && stream.ReadInt8(m_nameByte) && stream.ReadString(m_shortName) &&
           stream.ReadInt8(m_shortNameByte);
}

bool AwardLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_name) && stream.WriteInt8(m_nameByte) && stream.WriteString(m_shortName) &&
           stream.WriteInt8(m_shortNameByte);
}

bool AwardLang::MatchesName(const wxString& search) const
{
    return NameContainsSearch(m_name, search) || NameContainsSearch(m_shortName, search);
}
