/*
 * Reads, writes and links the staff part of a person, and answers property queries about it.
 * Reputations, abilities and formations are held here, while the staff attributes sit in a
 * separate record reached through one link. Read leaves that link as a table index, so LinkUp has
 * to run before the attributes can be used. Property codes are split the same way: five are
 * answered from the part's own fields and the rest are looked up in the attribute table.
 */
#include "people/NonPlayer.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "people/NonPlayingAttributes.h"
#include "people/NonPlayingData.h"
#include "people/NonPlayingDataTable.h"
#include "people/RankingValue.h"

VEX_IMPLEMENT_POOLED(NonPlayer, 1024)

NonPlayer::~NonPlayer() = default;

// Converts to the base class here because the header only forward-declares NonPlayingData, so the
// inline accessors there cannot do it themselves.
BaseNonPlayingData* NonPlayer::Attributes() const
{
    return m_nonPlayingData.Get();
}

bool NonPlayer::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadInt16(m_homeReputation) || !stream.ReadInt16(m_currentReputation) ||
        !stream.ReadInt16(m_worldReputation) || !stream.ReadInt16(m_currentAbility) ||
        !stream.ReadInt16(m_potentialAbility))
        return false;
    for (uint8_t& formation : m_formations) {
        if (!stream.ReadUInt8(formation))
            return false;
    }
    if (!m_nonPlayingData.Read(stream) || !stream.ReadExpectedInt32(-1, true) || !stream.ReadExpectedChar(0, true))
        return false;
    // Up to version 1030 the part ends here, after 10 + 4 + 4 + 4 + 1 = 23 bytes; later data has
    // one more zero byte.
    return stream.GetDataVersion() <= kLastVersionWithoutLastByte || stream.ReadExpectedChar(0, true);
}

bool NonPlayer::Write(BufferedDataOutputStream& stream)
{
    if (!stream.WriteInt16(m_homeReputation) || !stream.WriteInt16(m_currentReputation) ||
        !stream.WriteInt16(m_worldReputation) || !stream.WriteInt16(m_currentAbility) ||
        !stream.WriteInt16(m_potentialAbility))
        return false;
    for (uint8_t formation : m_formations) {
        if (!stream.WriteUInt8(formation))
            return false;
    }
    // Writes the longer, 24-byte form whatever version was read; the two false values are the zero
    // bytes Read expects at the end.
    return m_nonPlayingData.WriteIndex(stream) && stream.WriteInt32(-1) && stream.WriteBool(false) &&
           stream.WriteBool(false);
}

void NonPlayer::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("NonPlayer.nonPlayingData", m_nonPlayingData);
}

void NonPlayer::LinkUp(DatabaseTables& database)
{
    database.ResolveNonPlayingDataPointer(m_nonPlayingData);
}

// Returns nothing despite its name. Callers fetch the record with GetExistingNonPlayingData, which
// still gives null if CreateNew failed.
void NonPlayer::GetNonPlayingData()
{
    if (m_nonPlayingData.Get() != nullptr)
        return;
    NonPlayingData* record = new NonPlayingData;
    if (!record->CreateNew()) {
        delete record;
        return;
    }
    m_nonPlayingData = record;
    DatabaseTables::Get()->GetNonPlayingDataTable()->AddRecord(record);
}

void NonPlayer::RemoveNonPlayingData()
{
    NonPlayingData* record = m_nonPlayingData.Get();
    // The link is cleared before the table deletes the record, so the part does not keep a pointer
    // to freed memory.
    m_nonPlayingData = nullptr;
    if (record != nullptr)
        DatabaseTables::Get()->GetNonPlayingDataTable()->RemoveRecord(record);
}

namespace {

// These five codes must match the cases in GetProperty, or IsPropertyCode and GetProperty would
// disagree about a code.
bool IsReputationCode(uint32_t code)
{
    return code == vex::FourCC("nhmr") || code == vex::FourCC("ncrr") || code == vex::FourCC("nwrr") ||
           code == vex::FourCC("ncra") || code == vex::FourCC("npta");
}

} // namespace

bool NonPlayer::IsPropertyCode(uint32_t code)
{
    return IsReputationCode(code) || FindNonPlayingAttribute(code) != nullptr;
}

bool NonPlayer::GetProperty(uint32_t code, PropertyValue& value) const
{
    switch (code) {
    case vex::FourCC("nhmr"): value.SetInt(m_homeReputation); return true;
    case vex::FourCC("ncrr"): value.SetInt(m_currentReputation); return true;
    case vex::FourCC("nwrr"): value.SetInt(m_worldReputation); return true;
    case vex::FourCC("ncra"): value.SetInt(m_currentAbility); return true;
    case vex::FourCC("npta"): value.SetInt(m_potentialAbility); return true;
    default: break;
    }
    const NonPlayingAttribute* attribute = FindNonPlayingAttribute(code);
    if (attribute == nullptr)
        return false;
    // Calls the accessor through a member pointer. It yields 0 while no attribute record is
    // linked, so a known code still succeeds.
    value.SetInt((this->*attribute->get)());
    return true;
}

int16_t NonPlayer::GetRankingValue() const
{
    return vex::ComputeRankingValue(m_worldReputation, m_currentReputation, m_currentAbility);
}
