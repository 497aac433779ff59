/*
 * Streams an entry of two text-and-byte pairs and searches its texts.
 */
#include "world/TextPairLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "world/LanguageEntries.h"

TextPairLang::~TextPairLang() = default;

bool TextPairLang::Read(BufferedDataInputStream& stream)
{
    // The chain stops at the first failed read and leaves the later fields untouched. The order
    // must match Write: each text comes before its own byte, unlike the order of the members.
    return stream.ReadString(m_firstText) && stream.ReadInt8(m_firstByte) && stream.ReadString(m_secondText) &&
           stream.ReadInt8(m_secondByte);
}

bool TextPairLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_firstText) && stream.WriteInt8(m_firstByte) &&
           stream.WriteString(m_secondText) && stream.WriteInt8(m_secondByte);
}

bool TextPairLang::FirstTextMatches(const wxString& search) const
{
    return NameContainsSearch(m_firstText, search);
}

bool TextPairLang::EitherTextMatches(const wxString& search) const
{
    return NameContainsSearch(m_firstText, search) || NameContainsSearch(m_secondText, search);
}
