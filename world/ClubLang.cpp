/*
 * Loads, stores and searches a club's names in one language. Read and Write share one field order,
 * in which the first four names are each followed by a byte and the fifth is not, so a change to
 * one needs the same change in the other.
 */
#include "world/ClubLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/FoldedText.h"
#include "world/ClubLanguageArray.h"

VEX_IMPLEMENT_POOLED(ClubLang, 1024)
VEX_IMPLEMENT_POOLED(ClubLanguageArray, 1024)

ClubLang::~ClubLang() = default;
ClubLanguageArray::~ClubLanguageArray() = default;

bool ClubLang::Read(BufferedDataInputStream& stream)
{
    return stream.ReadString(m_name) && stream.ReadInt8(m_nameByte) && stream.ReadString(m_shortName)
        && stream.ReadInt8(m_shortNameByte) && stream.ReadString(m_sixLetterName)
        && stream.ReadInt8(m_sixLetterNameByte) && stream.ReadString(m_nickname)
        && stream.ReadInt8(m_nicknameByte) && stream.ReadString(m_nickname2);
}

bool ClubLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_name) && stream.WriteInt8(m_nameByte) && stream.WriteString(m_shortName)
        && stream.WriteInt8(m_shortNameByte) && stream.WriteString(m_sixLetterName)
        && stream.WriteInt8(m_sixLetterNameByte) && stream.WriteString(m_nickname)
        && stream.WriteInt8(m_nicknameByte) && stream.WriteString(m_nickname2);
}

bool ClubLang::MatchesName(const wxString& search) const
{
    // The list holds pointers, so no name is copied, and the search ends at the first match.
    for (const CompactString* name : {&m_name, &m_shortName, &m_sixLetterName, &m_nickname, &m_nickname2}) {
        if (!name->IsEmpty() && CompactStringContainsFolded(*name, search))
            return true;
    }
    // Also reached when all five names are empty, whatever the search text.
    return false;
}
