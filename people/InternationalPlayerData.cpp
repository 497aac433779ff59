/*
 * Streams a player's international data, whose layout depends on two versions: the object version
 * at its start and the data version of the whole stream. Read takes the common fields and leaves
 * the later additions to ReadTail. Two dates, two bytes and the nation are kept; the other fields
 * are expected constants, which Write puts back in the newest layout.
 */
#include "people/InternationalPlayerData.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Nation.h"

VEX_IMPLEMENT_POOLED(InternationalPlayerData, 1024)

InternationalPlayerData::~InternationalPlayerData() = default;

bool InternationalPlayerData::Read(BufferedDataInputStream& stream)
{
    int16_t objectVersion = 0;
    // An object version outside the known range is refused at once, because the length of what
    // follows could not be worked out.
    if (!stream.ReadInt16(objectVersion) || objectVersion < kFirstObjectVersion || objectVersion > kObjectVersion)
        return false;
    if (!m_firstDate.Read(stream) || !stream.ReadExpectedUInt8(0, true) || !stream.ReadExpectedUInt8(0, true))
        return false;
    if (stream.GetDataVersion() >= kFirstVersionWithByte) {
        if (!stream.ReadInt8(m_dataVersionByte) || !ShortDate::ReadExpectedNull(stream))
            return false;
    } else if (!stream.ReadExpectedInt16(0, true)) {
        // Older streams have a 16-bit field in place of the byte and the null date, so
        // m_dataVersionByte keeps its earlier value.
        return false;
    }
    // This field sits before the second date, so it cannot be read in ReadTail. The test is for
    // equality: raising kObjectVersion would stop it from matching streams written with the
    // present value.
    if (objectVersion == kObjectVersion && !stream.ReadExpectedInt32(-1, true))
        return false;
    if (!m_secondDate.Read(stream) || !m_nation.Read(stream))
        return false;
    return ReadTail(stream, objectVersion);
}

// The fields each later object version added, in order.
bool InternationalPlayerData::ReadTail(BufferedDataInputStream& stream, int16_t v)
{
    // The tests are cumulative: version 4 reads two bytes and a 16-bit value, then falls through
    // the rest. A new version's fields belong after the last test.
    if (v >= 2 && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (v >= 3 && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (v >= 4 && !stream.ReadExpectedInt16(-1, true))
        return false;
    if (v >= 5 && (!stream.ReadExpectedUInt8(0, true) || !ShortDate::ReadExpectedNull(stream) ||
                   !stream.ReadExpectedInt16(-1, true) || !stream.ReadExpectedUInt8(0, true) ||
                   !stream.ReadExpectedUInt8(0, true)))
        return false;
    if (v >= 6 && !ShortDate::ReadExpectedNull(stream))
        return false;
    if (v >= 7 && !ShortDate::ReadExpectedNull(stream))
        return false;
    if (v >= 8 && !stream.ReadExpectedChar(0, true))
        return false;
    if (v >= 9 && !stream.ReadExpectedUInt8(0, true))
        return false;
    // The one value of the tail that is kept; below version 10 the member stays unchanged.
    if (v >= 10 && !stream.ReadInt8(m_objectVersionByte))
        return false;
    if (v >= 11 && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (v >= 12 && (!stream.ReadExpectedChar(0, true) || !stream.ReadExpectedInt32(-1, true)))
        return false;
    return true;
}

bool InternationalPlayerData::Write(BufferedDataOutputStream& stream)
{
    ShortDate null;
    // The order must mirror Read and ReadTail at the newest versions, constants included, since a
    // field left out would shift all that follow.
    return stream.WriteInt16(kObjectVersion) && m_firstDate.Write(stream) && stream.WriteUInt8(0) &&
           stream.WriteUInt8(0) && stream.WriteInt8(m_dataVersionByte) && null.Write(stream) &&
           stream.WriteInt32(-1) && m_secondDate.Write(stream) && m_nation.WriteIndex(stream) &&
           stream.WriteUInt8(0) && stream.WriteUInt8(0) && stream.WriteInt16(-1) && stream.WriteUInt8(0) &&
           null.Write(stream) && stream.WriteInt16(-1) && stream.WriteUInt8(0) && stream.WriteUInt8(0) &&
           null.Write(stream) && null.Write(stream) && stream.WriteBool(false) && stream.WriteUInt8(0) &&
           stream.WriteInt8(m_objectVersionByte) && stream.WriteUInt8(0) && stream.WriteInt8(0) &&
           stream.WriteInt32(-1);
}

void InternationalPlayerData::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("InternationalPlayerData.nation", m_nation);
}

void InternationalPlayerData::LinkUp(DatabaseTables& database)
{
    // The nation was written by table index, so it is resolved by index, unlike the one in
    // DaysInForeignNation.
    database.ResolveNationPointer(m_nation);
}
