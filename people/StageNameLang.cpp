/*
 * Loads and saves one language's stage name as three pairs of string and signed byte. Both
 * directions chain the calls with &&, so the order of the calls is the file layout and the first
 * failure ends the work.
 */
#include "people/StageNameLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(StageNameLang, 200)

bool StageNameLang::Read(BufferedDataInputStream& stream)
{
    // A string read appends to what it holds.
    m_name.clear();
    m_shortName.clear();
    m_pluralName.clear();
    // A failure partway leaves the fields read so far in place, and the strings after them empty.
    return stream.ReadString(m_name) && stream.ReadInt8(m_nameValue) && stream.ReadString(m_shortName) &&
           stream.ReadInt8(m_shortNameValue) && stream.ReadString(m_pluralName) &&
           stream.ReadInt8(m_pluralNameValue);
}

bool StageNameLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_name) && stream.WriteInt8(m_nameValue) && stream.WriteString(m_shortName) &&
           stream.WriteInt8(m_shortNameValue) && stream.WriteString(m_pluralName) &&
           stream.WriteInt8(m_pluralNameValue);
}
