/*
 * Stores one season's line and hangs it on its competition. Read leaves the competition, teams and
 * stadium as stored references; LinkUp resolves them and then adds the line to the competition's
 * list, which is not saved itself.
 */
#include "world/CompetitionHistory.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Competition.h"
#include "world/Stadium.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(CompetitionHistory, 1024)

CompetitionHistory::~CompetitionHistory() = default;

bool CompetitionHistory::CreateNew()
{
    m_competition = nullptr;
    m_year = 0;
    for (RecordRef<Team>& team : m_teams)
        team = nullptr;
    m_stadium = nullptr;
    return DatabaseRecord::CreateNew();
}

// The same body in every data version and in client_db.dat.
bool CompetitionHistory::Read(BufferedDataInputStream& stream)
{
    if (!m_competition.Read(stream) || !stream.ReadUInt16(m_year))
        return false;
    // All five places are stored, empty ones included, with no count before them, so changing
    // kTeamCount changes the file layout.
    for (RecordRef<Team>& team : m_teams) {
        if (!team.Read(stream))
            return false;
    }
    return m_stadium.Read(stream) && DatabaseRecord::Read(stream);
}

bool CompetitionHistory::Write(BufferedDataOutputStream& stream)
{
    if (!m_competition.WriteIndex(stream) || !stream.WriteUInt16(m_year))
        return false;
    for (const RecordRef<Team>& team : m_teams) {
        if (!team.WriteIndex(stream))
            return false;
    }
    return m_stadium.WriteIndex(stream) && DatabaseRecord::Write(stream);
}

void CompetitionHistory::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("CompetitionHistory.competition", m_competition);
    for (const RecordRef<Team>& team : m_teams)
        visitor.Write("CompetitionHistory.teams", team);
    visitor.Write("CompetitionHistory.stadium", m_stadium);
}

bool CompetitionHistory::LinkUp(DatabaseTables& database)
{
    database.ResolveCompetitionPointer(m_competition);
    for (RecordRef<Team>& team : m_teams)
        database.ResolveTeamPointer(team);
    database.ResolveStadiumPointer(m_stadium);
    // This has to follow the resolving above, which supplies the competition to attach to. A line
    // without a competition joins no list and still links successfully.
    if (Competition* competition = m_competition.Get())
        competition->AttachHistory(this);
    return true;
}

void CompetitionHistory::RemoveTeam(const Team* team)
{
    if (team == nullptr)
        return;
    // The loop does not stop at the first match: a team in places 0 and 2 is cleared from both,
    // and the other teams keep their places.
    for (RecordRef<Team>& place : m_teams) {
        if (place.Get() == team)
            place = nullptr;
    }
}
