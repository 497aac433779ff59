/*
 * Reads a block whose layout depends on the stream's data version and writes it back in the
 * fullest layout, whatever version it came from. The list of days is the one part kept in memory;
 * the bytes around it are constants.
 */
#include "people/ExtraPlayingData.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/ReferenceVisitor.h"

VEX_IMPLEMENT_POOLED(ExtraPlayingData, 1024)

ExtraPlayingData::~ExtraPlayingData() = default;

bool ExtraPlayingData::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadExpectedUInt8(0, true) || !stream.ReadExpectedUInt8(0, true) || !stream.ReadExpectedChar(0, true))
        return false;
    if (version >= kFirstVersionWithList && !m_days.Read(stream))
        return false;
    if (version >= kFirstVersionWithFifthByte && !stream.ReadExpectedChar(0, true))
        return false;
    // Both late bytes depend on the version: 1100 ends after the list, 1118 has one more byte and
    // 1140 has two.
    return version < kFirstVersionWithSixthByte || stream.ReadExpectedChar(0, true);
}

bool ExtraPlayingData::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt8(0) && stream.WriteUInt8(0) && stream.WriteBool(false) && m_days.Write(stream) &&
           stream.WriteBool(false) && stream.WriteBool(false);
}

void ExtraPlayingData::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Objects("ExtraPlayingData.daysInForeignNations", &m_days);
}

void ExtraPlayingData::LinkUp(DatabaseTables& database)
{
    m_days.LinkUp(database);
}
