/*
 * Stores one line of a staff career, links it to its team and supplies its values as properties.
 * Read leaves the team as a unique ID, which LinkUp must resolve before the club can be found. The
 * club itself is not stored but derived from the team.
 */
#include "people/NonPlayingHistoryEntry.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/ListedDate.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "people/JobCodes.h"
#include "world/Club.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(NonPlayingHistoryEntry, 1024)

bool NonPlayingHistoryEntry::Read(BufferedDataInputStream& stream)
{
    // The order is the file layout, 4 + 4 + 4 + 1 + 1 = 14 bytes, and must match Write.
    return m_team.Read(stream) && m_dateJoined.Read(stream) && m_dateLeft.Read(stream) && stream.ReadUInt8(m_job) &&
           stream.ReadBool(m_flag);
}

bool NonPlayingHistoryEntry::Write(BufferedDataOutputStream& stream)
{
    return m_team.WriteUniqueId(stream) && m_dateJoined.Write(stream) && m_dateLeft.Write(stream) &&
           stream.WriteUInt8(m_job) && stream.WriteBool(m_flag);
}

void NonPlayingHistoryEntry::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("NonPlayingHistoryEntry.team", m_team);
}

bool NonPlayingHistoryEntry::LinkUp(DatabaseTables& database)
{
    database.ResolveTeamIDPointer(m_team);
    // The result is true in every case, so it does not tell whether a team was found.
    return true;
}

Club* NonPlayingHistoryEntry::GetClub() const
{
    const Team* team = m_team.Get();
    return team != nullptr ? team->GetClub() : nullptr;
}

void NonPlayingHistoryEntry::SetClub(Club* club)
{
    // Setting the club that GetClub returned can still change the line: one that named another
    // team of the club moves to the main team.
    m_team = club != nullptr ? club->GetMainTeam() : nullptr;
}

bool NonPlayingHistoryEntry::GetProperty(uint32_t id, PropertyValue& value) const
{
    switch (id) {
    case vex::FourCC("club"):
        value.SetRecord(GetClub());
        return true;
    case vex::FourCC("nphb"): {
        // The braces give the label its own scope, since the later cases may not jump past its
        // initialisation.
        wxString label;
        GetJobName(m_job, label);
        value.SetString(label);
        return true;
    }
    case vex::FourCC("nphj"):
        vex::SetListedDate(value, m_dateJoined);
        return true;
    case vex::FourCC("nphl"):
        vex::SetListedDate(value, m_dateLeft);
        return true;
    default:
        return false;
    }
}
