/*
 * Reads and writes one entry of a club's other incomes, field by field in a fixed order, and sets
 * up the pools of the entry and its list.
 */
#include "world/OtherIncome.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "world/OtherIncomeArray.h"

VEX_IMPLEMENT_POOLED(OtherIncome, 1024)
VEX_IMPLEMENT_POOLED(OtherIncomeArray, 1024)

OtherIncome::~OtherIncome() = default;
OtherIncomeArray::~OtherIncomeArray() = default;

bool OtherIncome::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadInt8(m_incomeType) || !m_startDate.Read(stream) || !m_endDate.Read(stream)
        || !stream.ReadBool(m_flag) || !stream.ReadString(m_text) || !stream.ReadInt32(m_amount))
        return false;
    // Data version 1125 ends at the amount and succeeds without reading m_value, which is 0 in a
    // new entry; 1126 reads it.
    return stream.GetDataVersion() < kFirstVersionWithValue || stream.ReadInt16(m_value);
}

bool OtherIncome::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteInt8(m_incomeType) && m_startDate.Write(stream) && m_endDate.Write(stream)
        && stream.WriteBool(m_flag) && stream.WriteString(m_text) && stream.WriteInt32(m_amount)
        && stream.WriteInt16(m_value);
}
