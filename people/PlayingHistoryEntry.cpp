/*
 * Holds one line of a playing career: streams it, links it and answers property queries. Read
 * leaves team and competition unresolved until LinkUp. Changing the year or the team afterwards
 * derives the competition anew from the team's division in that year, whereas linking keeps the
 * one the file named.
 */
#include "people/PlayingHistoryEntry.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "world/Competition.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(PlayingHistoryEntry, 1024)

namespace {

// Shown for a count or a fee that was not recorded.
const wxString NoValueText = wxS("-");

// Taking 32-bit arguments lets the one-byte counts and the fee share this test, each with its own
// marker for none.
void SetCountOrNone(PropertyValue& value, int32_t count, int32_t none)
{
    if (count == none)
        value.SetString(NoValueText);
    else
        value.SetInt(count);
}

} // namespace

bool PlayingHistoryEntry::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadUInt16(m_year) || !stream.ReadBool(m_onLoan) || !stream.ReadUInt8(m_apps) ||
        !stream.ReadUInt8(m_goals) || !stream.ReadInt32(m_transferFee) || !m_team.Read(stream))
        return false;
    const uint16_t version = stream.GetDataVersion();
    // Older files lack the competition and the kept byte, whose members then keep their present
    // values; Write puts out both regardless.
    if (version >= kCompetitionVersion && !m_competition.Read(stream))
        return false;
    return version < kKeptByteVersion || stream.ReadUInt8(m_keptByte);
}

bool PlayingHistoryEntry::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt16(m_year) && stream.WriteBool(m_onLoan) && stream.WriteUInt8(m_apps) &&
           stream.WriteUInt8(m_goals) && stream.WriteInt32(m_transferFee) && m_team.WriteUniqueId(stream) &&
           m_competition.WriteUniqueId(stream) && stream.WriteUInt8(m_keptByte);
}

void PlayingHistoryEntry::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("PlayingHistoryEntry.team", m_team);
    visitor.Write("PlayingHistoryEntry.competition", m_competition);
}

bool PlayingHistoryEntry::LinkUp(DatabaseTables& database)
{
    database.ResolveTeamIDPointer(m_team);
    database.ResolveCompetitionIDPointer(m_competition);
    return true;
}

bool PlayingHistoryEntry::GetProperty(uint32_t id, PropertyValue& value) const
{
    switch (id) {
    case vex::FourCC("year"):
        value.SetInt(m_year);
        return true;
    case vex::FourCC("club"):
        // The code says club, but the record handed over is the team, null when the line has none.
        value.SetRecord(m_team.Get());
        return true;
    case vex::FourCC("phol"):
        value.SetBool(m_onLoan);
        return true;
    case vex::FourCC("phap"):
        SetCountOrNone(value, m_apps, kNoCount);
        return true;
    case vex::FourCC("phgl"):
        SetCountOrNone(value, m_goals, kNoCount);
        return true;
    case vex::FourCC("phtf"):
        SetCountOrNone(value, m_transferFee, kNoFee);
        return true;
    default:
        return false;
    }
}

void PlayingHistoryEntry::SetYear(uint16_t year)
{
    m_year = year;
    // Runs after the year is stored, because the lookup reads m_year.
    UpdateCompetition();
}

void PlayingHistoryEntry::SetTeam(Team* team)
{
    m_team = team;
    UpdateCompetition();
}

// Without a team the competition is cleared, so it cannot outlast the team it came from.
void PlayingHistoryEntry::UpdateCompetition()
{
    const Team* team = m_team.Get();
    m_competition = team != nullptr ? team->GetDivisionInYear(m_year) : nullptr;
}
