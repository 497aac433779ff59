/*
 * Streams the preference bytes in the order of the Job enumerators; the data version decides how
 * many are read, but all seven are written.
 */
#include "people/JobPreferences.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(JobPreferences, 1024)

bool JobPreferences::Read(BufferedDataInputStream& stream)
{
    // The short form sets only indices 0 to 4; the last two values stay as they were, which is 0
    // in a new object.
    const int count = stream.GetDataVersion() >= kFullFormVersion ? kJobCount : kShortFormJobs;
    for (int i = 0; i < count; ++i) {
        if (!stream.ReadInt8(m_values[i]))
            return false;
    }
    return true;
}

bool JobPreferences::Write(BufferedDataOutputStream& stream)
{
    for (int8_t value : m_values) {
        if (!stream.WriteInt8(value))
            return false;
    }
    return true;
}

bool JobPreferences::IsEmpty() const
{
    for (int8_t value : m_values) {
        if (value != 0)
            return false;
    }
    return true;
}
