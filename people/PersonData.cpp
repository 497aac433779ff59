/*
 * Resets, loads and saves the attribute bytes in array order. CreateNew, Read and Write each
 * finish with the DatabaseRecord call, so the record's own part follows the attributes; Read and
 * Write must keep the same sequence.
 */
#include "people/PersonData.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(PersonData, 1024)

PersonData::~PersonData() = default;

bool PersonData::CreateNew()
{
    for (int8_t& value : m_values)
        value = 0;
    return DatabaseRecord::CreateNew();
}

bool PersonData::Read(BufferedDataInputStream& stream)
{
    for (int8_t& value : m_values) {
        if (!stream.ReadInt8(value))
            return false;
    }
    return DatabaseRecord::Read(stream);
}

bool PersonData::Write(BufferedDataOutputStream& stream)
{
    for (int8_t value : m_values) {
        if (!stream.WriteInt8(value))
            return false;
    }
    return DatabaseRecord::Write(stream);
}
