/*
 * Streams a registered team as reference, year and value. Read takes in the reference as stored,
 * and LinkUp later has the database resolve it to a team.
 */
#include "world/CompetitionRegisteredTeam.h"

#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(CompetitionRegisteredTeam, 50)

CompetitionRegisteredTeam::~CompetitionRegisteredTeam() = default;

bool CompetitionRegisteredTeam::Read(BufferedDataInputStream& stream)
{
    return m_team.Read(stream) && stream.ReadUInt16(m_year) && stream.ReadInt8(m_value);
}

bool CompetitionRegisteredTeam::Write(BufferedDataOutputStream& stream)
{
    // The team is saved by its index, not by a unique ID as FutureRegen saves its club.
    return m_team.WriteIndex(stream) && stream.WriteUInt16(m_year) && stream.WriteInt8(m_value);
}

void CompetitionRegisteredTeam::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("CompetitionRegisteredTeam.team", m_team);
}

void CompetitionRegisteredTeam::LinkUp(DatabaseTables& database)
{
    database.ResolveTeamPointer(m_team);
}
