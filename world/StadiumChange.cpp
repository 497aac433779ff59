/*
 * Moves a stadium change between the data file, memory and the record that acts on it. Read fills
 * the fields, LinkUp turns the references into pointers and then hands the record to the team or
 * stadium that its kind selects, and Write stores the fields in the order Read expects. New
 * records go through CreateNew before they get their kind and stadium.
 */
#include "world/StadiumChange.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ListedDate.h"
#include "core/ReferenceVisitor.h"
#include "world/Stadium.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(StadiumChange, 100)

namespace {

// The reserved byte after the alternative stadium.
constexpr uint16_t kReservedByteVersion = 1034;

} // namespace

StadiumChange::StadiumChange(Stadium* stadium)
{
    // CreateNew has to come first: it clears every reference and resets the kind to kTeamMove, so
    // a later call would undo the assignments below.
    CreateNew();
    m_kind = kCapacityChange;
    m_currentStadium.Set(stadium);
}

StadiumChange::StadiumChange(Team* team, Stadium* currentStadium)
{
    CreateNew();
    m_team.Set(team);
    m_kind = kTeamMove;
    m_currentStadium.Set(currentStadium);
}

StadiumChange::~StadiumChange() = default;

bool StadiumChange::CreateNew()
{
    m_team.Set(nullptr);
    m_currentStadium.Set(nullptr);
    m_newStadium.Set(nullptr);
    m_alternativeStadium.Set(nullptr);
    m_capacity = 0;
    m_kind = kTeamMove;
    return DatabaseRecord::CreateNew();
}

bool StadiumChange::Read(BufferedDataInputStream& stream)
{
    if (!m_team.Read(stream) || !m_currentStadium.Read(stream) || !m_newStadium.Read(stream) ||
        !m_firstDate.Read(stream) || !m_changeDate.Read(stream) || !stream.ReadUInt32(m_capacity) ||
        !stream.ReadUInt8(m_kind) || !m_alternativeStadium.Read(stream))
        return false;
    // Version 1033 and earlier files go straight on to the record base here. Reading the byte from
    // them would take the first byte of that base and shift everything after it.
    if (stream.GetDataVersion() >= kReservedByteVersion && !stream.ReadExpectedUInt8(0, true))
        return false;
    return DatabaseRecord::Read(stream);
}

bool StadiumChange::Write(BufferedDataOutputStream& stream)
{
    if (stream.IsClientMode())
        return DatabaseRecord::Write(stream);
    // The reserved byte is written with no version test, so the full record has the layout of
    // version 1034 and later.
    return m_team.WriteIndex(stream) && m_currentStadium.WriteIndex(stream) && m_newStadium.WriteIndex(stream) &&
           m_firstDate.Write(stream) && m_changeDate.Write(stream) && stream.WriteUInt32(m_capacity) &&
           stream.WriteUInt8(m_kind) && m_alternativeStadium.WriteIndex(stream) && stream.WriteUInt8(0) &&
           DatabaseRecord::Write(stream);
}

void StadiumChange::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("StadiumChange.team", m_team);
    visitor.Write("StadiumChange.currentStadium", m_currentStadium);
    visitor.Write("StadiumChange.newStadium", m_newStadium);
    visitor.Write("StadiumChange.alternativeStadium", m_alternativeStadium);
}

bool StadiumChange::LinkUp(DatabaseTables& database)
{
    // All references are resolved before the kind is looked at, because the choice below tests the
    // resulting pointers. A move without a team, or a capacity change without a current stadium,
    // is attached to nothing and still counts as linked.
    database.ResolveTeamPointer(m_team);
    database.ResolveStadiumPointer(m_currentStadium);
    database.ResolveStadiumPointer(m_newStadium);
    database.ResolveStadiumPointer(m_alternativeStadium);
    // A move becomes its team's pending change, so the team's setters and
    // its deletion act on it; of two moves of one team the later one is
    // pending.
    if (GetTeam() != nullptr && m_kind == kTeamMove)
        GetTeam()->SetPendingStadiumChange(this);
    else if (GetCurrentStadium() != nullptr && m_kind == kCapacityChange)
        GetCurrentStadium()->AttachChange(this);
    return true;
}

bool StadiumChange::GetProperty(uint32_t id, PropertyValue& value) const
{
    switch (id) {
    case vex::FourCC("capa"):
        value.SetUInt(m_capacity);
        return true;
    case vex::FourCC("date"):
        // The listed date is the change date; the first date has no property here.
        vex::SetListedDate(value, m_changeDate);
        return true;
    default:
        return DatabaseRecord::GetProperty(id, value);
    }
}
