/*
 * Streams a currency as its texts, then its numbers, then the base record, and stops with false at
 * the first failure.
 */
#include "world/Currency.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(Currency, 100)

Currency::~Currency() = default;

bool Currency::CreateNew()
{
    // Clears the numbers before the base class does its own set-up, whose result is returned.
    for (float& value : m_values)
        value = 0.0f;
    return DatabaseRecord::CreateNew();
}

bool Currency::Read(BufferedDataInputStream& stream)
{
    // The loop variable must be a reference, since the read fills the member itself.
    for (CompactString& text : m_texts)
        if (!stream.ReadString(text))
            return false;
    for (float& value : m_values)
        if (!stream.ReadFloat(value))
            return false;
    return DatabaseRecord::Read(stream);
}

bool Currency::Write(BufferedDataOutputStream& stream)
{
    for (const CompactString& text : m_texts)
        if (!stream.WriteString(text))
            return false;
    for (float value : m_values)
        if (!stream.WriteFloat(value))
            return false;
    return DatabaseRecord::Write(stream);
}
