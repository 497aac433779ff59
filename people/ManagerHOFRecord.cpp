/*
 * Creates, streams and links one hall of fame entry, which can name its manager by a link or by
 * stored names. Read leaves the five links as table indices, and LinkUp resolves them once the
 * tables can be searched. SetNames fills in the names when ManagerHOFTable is about to drop the
 * person link.
 */
#include "people/ManagerHOFRecord.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/Continent.h"
#include "world/Nation.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(ManagerHOFRecord, 1500)

bool ManagerHOFRecord::CreateNew()
{
    // Only the three carried bytes are reset; names and links keep what they held.
    m_firstByte = 0;
    m_lastBytes[0] = 0;
    m_lastBytes[1] = 0;
    return DatabaseRecord::CreateNew();
}

bool ManagerHOFRecord::Read(BufferedDataInputStream& stream)
{
    // Strings read append to what they hold.
    m_firstName.clear();
    m_secondName.clear();
    m_commonName.clear();
    m_text.clear();
    // The chain is the layout on file and stops at the first failure, with the fields before it
    // already replaced. The two last bytes come just before the trailer, though they are declared
    // near the top of the class.
    return stream.ReadUInt8(m_firstByte) && m_person.Read(stream) && stream.ReadString(m_firstName) &&
           stream.ReadString(m_secondName) && stream.ReadString(m_commonName) &&
           m_date.Read(stream) && m_nation.Read(stream) && stream.ReadString(m_text) &&
           m_team.Read(stream) && m_secondNation.Read(stream) && m_continent.Read(stream) &&
           stream.ReadUInt8(m_lastBytes[0]) && stream.ReadUInt8(m_lastBytes[1]) && DatabaseRecord::Read(stream);
}

bool ManagerHOFRecord::Write(BufferedDataOutputStream& stream)
{
    // Links go out as table indices, the form the resolvers in LinkUp expect, so the indices must
    // be current when this runs.
    return stream.WriteUInt8(m_firstByte) && m_person.WriteIndex(stream) && stream.WriteString(m_firstName) &&
           stream.WriteString(m_secondName) && stream.WriteString(m_commonName) &&
           m_date.Write(stream) && m_nation.WriteIndex(stream) && stream.WriteString(m_text) &&
           m_team.WriteIndex(stream) && m_secondNation.WriteIndex(stream) && m_continent.WriteIndex(stream) &&
           stream.WriteUInt8(m_lastBytes[0]) && stream.WriteUInt8(m_lastBytes[1]) &&
           DatabaseRecord::Write(stream);
}

void ManagerHOFRecord::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("ManagerHOFRecord.person", m_person);
    visitor.Write("ManagerHOFRecord.nation", m_nation);
    visitor.Write("ManagerHOFRecord.team", m_team);
    visitor.Write("ManagerHOFRecord.secondNation", m_secondNation);
    visitor.Write("ManagerHOFRecord.continent", m_continent);
}

bool ManagerHOFRecord::LinkUp(DatabaseTables& database)
{
    database.ResolvePersonPointer(m_person);
    database.ResolveNationPointer(m_nation);
    database.ResolveTeamPointer(m_team);
    database.ResolveNationPointer(m_secondNation);
    database.ResolveContinentPointer(m_continent);
    // The results of the resolvers are not looked at, so a link that finds nothing does not fail
    // the load.
    return true;
}

void ManagerHOFRecord::SetNames(const wxString& first, const wxString& second, const wxString& common)
{
    // All three names are replaced, even by empty ones; m_text is left alone.
    m_firstName = first;
    m_secondName = second;
    m_commonName = common;
}
