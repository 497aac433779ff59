/*
 * Loads and stores a club's finance block, whose layout depends on the data version. Read takes
 * the later fields only from data new enough to hold them, while Write puts out the full newest
 * layout.
 */
#include "world/ClubFinance.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(ClubFinance, 1024)

namespace {

// Data versions from which the later fields of the body are stored.
constexpr uint16_t kVersionExtraBytes = 1106;
// The tests in Read follow the order of the fields in the stream, not of the version numbers, so
// sorting them would misread the data. Version 1060, for example, skips the two extra bytes, reads
// both zeros and the ticket prices, and skips the three floats.
constexpr uint16_t kVersionFirstZero = 1038;
constexpr uint16_t kVersionSecondZero = 1047;
constexpr uint16_t kVersionTicketPrices = 1058;
constexpr uint16_t kVersionTwoZeroFloats = 1105;
constexpr uint16_t kVersionThirdZeroFloat = 1112;

} // namespace

ClubFinance::~ClubFinance() = default;

bool ClubFinance::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadInt32(m_balance) || !stream.ReadBool(m_sugarDaddy) || !stream.ReadInt32(m_futureIncome)
        || !m_futureIncomeEndDate.Read(stream) || !stream.ReadInt32(m_stadiumRental))
        return false;
    if (version >= kVersionExtraBytes && !(stream.ReadInt8(m_extraByte1) && stream.ReadInt8(m_extraByte2)))
        return false;
    if (version >= kVersionFirstZero && !stream.ReadExpectedUInt32(0, true))
        return false;
    if (version >= kVersionSecondZero && !stream.ReadExpectedUInt32(0, true))
        return false;
    if (version >= kVersionTicketPrices
        && !(stream.ReadFloat(m_matchTicketPrice) && stream.ReadUInt16(m_seasonTicketPrice)))
        return false;
    if (version >= kVersionTwoZeroFloats
        && !(stream.ReadExpectedFloat(0.0f, true) && stream.ReadExpectedFloat(0.0f, true)))
        return false;
    // Below version 1112 nothing is left to read and the result is true; from there on it rests on
    // the last float.
    return version < kVersionThirdZeroFloat || stream.ReadExpectedFloat(0.0f, true);
}

bool ClubFinance::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteInt32(m_balance) && stream.WriteBool(m_sugarDaddy) && stream.WriteInt32(m_futureIncome)
        && m_futureIncomeEndDate.Write(stream) && stream.WriteInt32(m_stadiumRental)
        && stream.WriteInt8(m_extraByte1) && stream.WriteInt8(m_extraByte2) && stream.WriteUInt32(0)
        && stream.WriteUInt32(0) && stream.WriteFloat(m_matchTicketPrice)
        && stream.WriteUInt16(m_seasonTicketPrice) && stream.WriteFloat(0.0f) && stream.WriteFloat(0.0f)
        && stream.WriteFloat(0.0f);
}
