/*
 * Reads and writes one per-year kit and holds the pools and destructors of the kit lists. The
 * competition is stored as a unique id, so ResolveLinks has to run after Read before the reference
 * is used as a record.
 */
#include "world/TeamKitForYear.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/ColourArray.h"
#include "world/Competition.h"
#include "world/TeamKitForYearArray.h"

VEX_IMPLEMENT_POOLED(TeamKitForYear, 800)
VEX_IMPLEMENT_POOLED(TeamKitForYearArray, 300)
VEX_IMPLEMENT_POOLED(ColourArray, 1024)

TeamKitForYear::~TeamKitForYear() = default;
TeamKitForYearArray::~TeamKitForYearArray() = default;
ColourArray::~ColourArray() = default;

bool TeamKitForYear::Read(BufferedDataInputStream& stream)
{
    if (!m_kit.Read(stream) || !stream.ReadInt8(m_byte1) || !stream.ReadBool(m_flag)
        || !stream.ReadUInt16(m_year))
        return false;
    // Version 1048 ends after the year and leaves the last two fields as they were; 1049 reads on.
    if (stream.GetDataVersion() < kFirstVersionWithCompetition)
        return true;
    return stream.ReadInt8(m_byte2) && m_competition.Read(stream);
}

bool TeamKitForYear::Write(BufferedDataOutputStream& stream)
{
    // There is no version test here: the last two fields are written too.
    return m_kit.Write(stream) && stream.WriteInt8(m_byte1) && stream.WriteBool(m_flag)
        && stream.WriteUInt16(m_year) && stream.WriteInt8(m_byte2) && m_competition.WriteUniqueId(stream);
}

void TeamKitForYear::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("TeamKitForYear.competition", m_competition);
}

void TeamKitForYear::ResolveLinks(DatabaseTables& database)
{
    database.ResolveCompetitionIDPointer(m_competition);
}
