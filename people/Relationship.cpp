/*
 * Stores, resolves and writes back a link whose target may belong to one of several tables. The
 * target kind decides which table an index refers to, so Read fetches the kind first, LinkUp uses
 * it to find the record, and Write checks the record against it again. Kind, type and target are
 * separate fields that can disagree; the getters and Write test for that instead of relying on the
 * setters.
 */
#include "people/Relationship.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/PersonTable.h"
#include "world/ClubTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"

VEX_IMPLEMENT_POOLED(Relationship, 1024)

namespace {

// The record type numbers of the classes each target kind names.
bool RecordTypeFitsKind(int recordType, uint8_t kind)
{
    switch (kind) {
    case Relationship::kTargetClub:
        return recordType == 4;
    case Relationship::kTargetNation:
        return recordType == 6;
    case Relationship::kTargetPerson:
        return recordType == 3;
    case Relationship::kTargetTeam:
        return recordType == 5 || recordType == 7;
    case Relationship::kTargetStadium:
        return recordType == 11;
    default:
        return false;
    }
}

} // namespace

bool Relationship::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadUInt8(m_targetKind) || !stream.ReadUInt8(m_type) || !stream.ReadInt8(m_level) ||
        !stream.ReadInt8(m_checkByte))
        return false;
    // The check byte is tested before the target is read, so a refused entry leaves the stream
    // just ahead of the index.
    return IsValidCheckByte(m_checkByte) && m_target.Read(stream);
}

bool Relationship::Write(BufferedDataOutputStream& stream)
{
    if (!stream.WriteUInt8(m_targetKind) || !stream.WriteUInt8(m_type) || !stream.WriteInt8(m_level) ||
        !stream.WriteInt8(m_checkByte))
        return false;
    // A pending reference writes its own index. This comes before the class test, which needs a
    // record to look at.
    if (m_target.IsPending())
        return m_target.WriteIndex(stream);
    return WriteRecordIndex(stream, TargetMatchesKind() ? m_target.Get() : nullptr);
}

void Relationship::VisitReferences(ReferenceVisitor& visitor) const
{
    // Written as none when it is not of its kind's class, but held all the same.
    visitor.Write("Relationship.target", m_target);
}

bool Relationship::LinkUp(DatabaseTables& database)
{
    switch (m_targetKind) {
    case kTargetClub:
        m_target.LinkByIndex(*database.GetClubTable());
        break;
    case kTargetNation:
        m_target.LinkByIndex(*database.GetNationTable());
        break;
    case kTargetPerson:
        m_target.LinkByIndex(*database.GetPersonTable());
        break;
    case kTargetTeam:
        m_target.LinkByIndex(*database.GetTeamTable());
        break;
    case kTargetStadium:
        m_target.LinkByIndex(*database.GetStadiumTable());
        break;
    // An unknown kind names no table, so the index is dropped. It is not treated as a failure.
    default:
        m_target.Set(nullptr);
        break;
    }
    return true;
}

// Covers the types whose kind follows from the number alone. The fixed types 9, 10 and 23 are not
// among them and give kTargetNone.
uint8_t Relationship::TargetKindForType(uint8_t type)
{
    switch (type) {
    case 1:
    case 2:
        return kTargetPerson;
    case 3:
    case 4:
    case 5:
        return kTargetClub;
    case 6:
    case 70:
        return kTargetNation;
    default:
        return kTargetNone;
    }
}

void Relationship::SetType(uint8_t type)
{
    m_type = type;
    m_targetKind = TargetKindForType(type);
}

// No target fits every kind, kTargetNone included; with kTargetNone, a target that is set never
// fits.
bool Relationship::TargetMatchesKind() const
{
    const DatabaseRecord* target = m_target.Get();
    return target == nullptr || RecordTypeFitsKind(target->GetRecordType(), m_targetKind);
}

Nation* Relationship::GetTargetNation() const
{
    if (m_targetKind != kTargetNation)
        return nullptr;
    // The kind alone does not prove the class, since SetType can change it under an existing
    // target; the cast gives null then.
    return dynamic_cast<Nation*>(m_target.Get());
}

Stadium* Relationship::GetTargetStadium() const
{
    if (m_targetKind != kTargetStadium)
        return nullptr;
    return dynamic_cast<Stadium*>(m_target.Get());
}

// Sets the kind directly: SetType(9) would store kTargetNone, and GetTargetNation would then
// return null.
void Relationship::MakeSecondNation(Nation* nation)
{
    m_targetKind = kTargetNation;
    m_type = kTypeSecondNation;
    m_level = kFixedLevel;
    m_target = nation;
}

void Relationship::MakeInternationalRetirement()
{
    m_targetKind = kTargetNone;
    m_type = kTypeInternationalRetirement;
    m_level = kFixedLevel;
    m_target = nullptr;
}

void Relationship::MakeReserveStadium(Stadium* stadium)
{
    m_targetKind = kTargetStadium;
    m_type = kTypeReserveStadium;
    m_level = kFixedLevel;
    m_target = stadium;
}
