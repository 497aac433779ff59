/*
 * Reads, writes and searches one stadium name entry. Read and Write must keep the same order, name
 * first and then the byte, and either one stops at the first failure.
 */
#include "world/StadiumLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "world/LanguageEntries.h"
#include "world/StadiumLanguageArray.h"

VEX_IMPLEMENT_POOLED(StadiumLang, 1024)
VEX_IMPLEMENT_POOLED(StadiumLanguageArray, 1024)

StadiumLang::~StadiumLang() = default;

bool StadiumLang::Read(BufferedDataInputStream& stream)
{
    return stream.ReadString(m_name) && stream.ReadInt8(m_byte);
}

bool StadiumLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_name) && stream.WriteInt8(m_byte);
}

bool StadiumLang::MatchesName(const wxString& search) const
{
    return NameContainsSearch(m_name, search);
}
