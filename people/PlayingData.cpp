/*
 * Streams a player's ratings ahead of the base record's data.
 */
#include "people/PlayingData.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(PlayingData, 1024)

PlayingData::~PlayingData() = default;

bool PlayingData::CreateNew()
{
    Reset();
    return DatabaseRecord::CreateNew();
}

bool PlayingData::Read(BufferedDataInputStream& stream)
{
    if (!ReadBytes(stream))
        return false;
    // Files up to 1054 only; Write does not produce this byte.
    if (stream.GetDataVersion() <= kLastVersionWithTrailingByte && !stream.ReadExpectedUInt8(0, true))
        return false;
    // The record form stores no flag, so a reused object must not keep an old one.
    SetFlag(false);
    return DatabaseRecord::Read(stream);
}

bool PlayingData::Write(BufferedDataOutputStream& stream)
{
    return WriteBytes(stream) && DatabaseRecord::Write(stream);
}
