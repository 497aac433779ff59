/*
 * Streams and searches one language's names of a continent and its federation. The layout mixes
 * names with single bytes, so Read and Write have to follow the same sequence; the list of other
 * names comes last.
 */
#include "world/ContinentLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "world/ContinentLanguageArray.h"
#include "world/LanguageEntries.h"

VEX_IMPLEMENT_POOLED(ContinentLang, 6)
VEX_IMPLEMENT_POOLED(ContinentLanguageArray, 6)

ContinentLang::~ContinentLang() = default;

bool ContinentLang::Read(BufferedDataInputStream& stream)
{
    // A failed read ends the chain at once, so the fields after it keep their former values.
    return stream.ReadString(m_name) && stream.ReadInt8(m_nameByte) && stream.ReadString(m_threeLetterName) &&
           stream.ReadString(m_continentalityName) && stream.ReadString(m_federationName) &&
           stream.ReadInt8(m_federationByte) && stream.ReadString(m_shortFederationName) &&
           stream.ReadInt8(m_shortFederationByte) && m_otherNames.Read(stream);
}

bool ContinentLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_name) && stream.WriteInt8(m_nameByte) && stream.WriteString(m_threeLetterName) &&
           stream.WriteString(m_continentalityName) && stream.WriteString(m_federationName) &&
           stream.WriteInt8(m_federationByte) && stream.WriteString(m_shortFederationName) &&
           stream.WriteInt8(m_shortFederationByte) && m_otherNames.Write(stream);
}

bool ContinentLang::MatchesName(const wxString& search) const
{
    // Pointers keep the five strings from being copied for the loop.
    const CompactString* names[] = {&m_name, &m_threeLetterName, &m_continentalityName, &m_federationName,
                                    &m_shortFederationName};
    for (const CompactString* name : names)
        if (NameContainsSearch(*name, search))
            return true;
    // The other names are searched when none of the five fixed names matched; one hit is enough.
    for (size_t i = 0; i < m_otherNames.GetCount(); ++i)
        if (NameContainsSearch(m_otherNames.Item(i), search))
            return true;
    return false;
}
