/*
 * Loads, saves and links one record of average points, with the base record's data placed after
 * the fields of this class in both directions.
 */
#include "world/AveragePoints.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Competition.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(AveragePoints, 50)

AveragePoints::~AveragePoints() = default;

bool AveragePoints::CreateNew()
{
    m_team = nullptr;
    m_competition = nullptr;
    return DatabaseRecord::CreateNew();
}

bool AveragePoints::Read(BufferedDataInputStream& stream)
{
    return m_team.Read(stream) && m_competition.Read(stream) && m_byteValues.Read(stream)
        && m_shortValues.Read(stream) && DatabaseRecord::Read(stream);
}

bool AveragePoints::Write(BufferedDataOutputStream& stream)
{
    // The order must stay that of Read. The competition goes out as its unique ID, to suit the ID
    // lookup in LinkUp, while the team goes out as an index.
    return m_team.WriteIndex(stream) && m_competition.WriteUniqueId(stream) && m_byteValues.Write(stream)
        && m_shortValues.Write(stream) && DatabaseRecord::Write(stream);
}

void AveragePoints::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("AveragePoints.team", m_team);
    visitor.Write("AveragePoints.competition", m_competition);
}

bool AveragePoints::LinkUp(DatabaseTables& database)
{
    database.ResolveCompetitionIDPointer(m_competition);
    // A team that does not resolve gets no list entry, and the link-up still reports success.
    if (Team* team = database.ResolveTeamPointer(m_team))
        team->AttachAveragePoints(this);
    return true;
}
