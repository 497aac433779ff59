/*
 * Moves a date to and from a stream, extra byte first, going on to the ShortDate part only when
 * that succeeded.
 */
#include "core/Date.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(Date, 1024)

Date::~Date() = default;

bool Date::Read(BufferedDataInputStream& stream)
{
    return stream.ReadUInt8(m_extra) && ShortDate::Read(stream);
}

bool Date::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt8(m_extra) && ShortDate::Write(stream);
}
