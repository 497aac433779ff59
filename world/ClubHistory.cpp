/*
 * Loads, stores and links one season line of a team and answers queries for its values by id. A
 * loaded line joins its team's list in LinkUp, once the team reference is resolved. A new line
 * gets its team directly from InitForTeam, which does not itself add it to that list.
 */
#include "world/ClubHistory.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "world/Competition.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(ClubHistory, 1024)

ClubHistory::~ClubHistory() = default;

bool ClubHistory::Read(BufferedDataInputStream& stream)
{
    // The chain stops at the first failed read. Its order is the stream layout and must match
    // Write: two references, the year, five single bytes, three 16-bit values, then the base
    // record.
    return m_division.Read(stream) && m_team.Read(stream) && stream.ReadUInt16(m_year)
        && stream.ReadUInt8(m_position) && stream.ReadUInt8(m_played) && stream.ReadUInt8(m_won)
        && stream.ReadUInt8(m_drawn) && stream.ReadUInt8(m_lost) && stream.ReadUInt16(m_goalsFor)
        && stream.ReadUInt16(m_goalsAgainst) && stream.ReadUInt16(m_points) && DatabaseRecord::Read(stream);
}

bool ClubHistory::Write(BufferedDataOutputStream& stream)
{
    return m_division.WriteIndex(stream) && m_team.WriteIndex(stream) && stream.WriteUInt16(m_year)
        && stream.WriteUInt8(m_position) && stream.WriteUInt8(m_played) && stream.WriteUInt8(m_won)
        && stream.WriteUInt8(m_drawn) && stream.WriteUInt8(m_lost) && stream.WriteUInt16(m_goalsFor)
        && stream.WriteUInt16(m_goalsAgainst) && stream.WriteUInt16(m_points)
        && DatabaseRecord::Write(stream);
}

void ClubHistory::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("ClubHistory.division", m_division);
    visitor.Write("ClubHistory.team", m_team);
}

bool ClubHistory::LinkUp(DatabaseTables& database)
{
    // The outcome is not tested, so a line whose division cannot be resolved still joins its team.
    database.ResolveCompetitionPointer(m_division);
    if (Team* team = database.ResolveTeamPointer(m_team))
        team->AttachHistory(this);
    return true;
}

bool ClubHistory::GetProperty(uint32_t id, PropertyValue& value) const
{
    // The division is handed over as a record and the other values as integers. The team has no id
    // here; an id not listed goes on to the base class.
    switch (id) {
    case vex::FourCC("divi"):
        value.SetRecord(m_division.Get());
        return true;
    case vex::FourCC("year"):
        value.SetInt(m_year);
        return true;
    case vex::FourCC("post"):
        value.SetInt(m_position);
        return true;
    case vex::FourCC("gmpl"):
        value.SetInt(m_played);
        return true;
    case vex::FourCC("gmwn"):
        value.SetInt(m_won);
        return true;
    case vex::FourCC("gmdw"):
        value.SetInt(m_drawn);
        return true;
    case vex::FourCC("gmls"):
        value.SetInt(m_lost);
        return true;
    case vex::FourCC("gofr"):
        value.SetInt(m_goalsFor);
        return true;
    case vex::FourCC("goag"):
        value.SetInt(m_goalsAgainst);
        return true;
    case vex::FourCC("poit"):
        value.SetInt(m_points);
        return true;
    default:
        return DatabaseRecord::GetProperty(id, value);
    }
}

bool ClubHistory::InitForTeam(Team* team)
{
    m_division = nullptr;
    m_team = team;
    m_year = kNewLineYear;
    // One chain for the 8-bit fields and one for the 16-bit fields, so no value is narrowed on the
    // way.
    m_position = m_played = m_won = m_drawn = m_lost = 0;
    m_goalsFor = m_goalsAgainst = m_points = 0;
    return DatabaseRecord::CreateNew();
}
