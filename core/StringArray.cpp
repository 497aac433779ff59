/*
 * Keeps a list of strings and moves it through the data streams, a one-byte count ahead of the
 * texts.
 */
#include "core/StringArray.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/CountedForm.h"

#include <cstdint>

StringArray::~StringArray() = default;

bool StringArray::Read(BufferedDataInputStream& stream)
{
    size_t count = 0;
    // The strings already held count towards the limit too, because the new ones are appended to
    // them.
    if (!vex::ReadCount<uint8_t>(stream, count) || !vex::CountFits<uint8_t>(m_strings.GetCount(), count))
        return false;
    m_strings.reserve(m_strings.GetCount() + count);
    for (size_t i = 0; i < count; ++i) {
        wxString text;
        // A failure here leaves the strings read so far in the list.
        if (!stream.ReadString(text))
            return false;
        m_strings.Add(text);
    }
    return true;
}

bool StringArray::Write(BufferedDataOutputStream& stream)
{
    if (!vex::WriteCount<uint8_t>(stream, m_strings.GetCount()))
        return false;
    for (const wxString& text : m_strings) {
        if (!stream.WriteString(text))
            return false;
    }
    return true;
}

const wxString& StringArray::Item(size_t index) const
{
    static const wxString empty;
    // Index 257 becomes 1 and gives the second string: the bound is tested on the wrapped value.
    const size_t byteIndex = static_cast<uint8_t>(index);
    return byteIndex < m_strings.GetCount() ? m_strings[byteIndex] : empty;
}

bool StringArray::Add(const wxString& text)
{
    if (m_strings.GetCount() >= kMaxCount)
        return false;
    m_strings.Add(text);
    return true;
}
