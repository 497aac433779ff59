#ifndef VEX_CORE_EDITORDATAARRAY_H
#define VEX_CORE_EDITORDATAARRAY_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/CountedForm.h"
#include "core/Streamable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A stored list of plain numbers: the count as C, then each value with the
// stream's reader and writer of T. The values live in one block; nothing
// outside the list holds on to a single value.
template <class T, class C> class EditorDataArray : public Streamable
{
public:
    EditorDataArray() = default;
    ~EditorDataArray() override = default;

    // Reading appends to what the list holds.
    bool Read(BufferedDataInputStream& stream) override
    {
        size_t count = 0;
        if (!vex::ReadCount<C>(stream, count) || !vex::CountFits<C>(m_values.size(), count))
            return false;
        m_values.reserve(m_values.size() + vex::ReserveForCount(count));
        for (size_t i = 0; i < count; ++i) {
            T value{};
            if (!ReadValue(stream, value))
                return false;
            m_values.push_back(value);
        }
        return true;
    }

    bool Write(BufferedDataOutputStream& stream) override
    {
        if (!vex::WriteCount<C>(stream, m_values.size()))
            return false;
        for (T value : m_values) {
            if (!WriteValue(stream, value))
                return false;
        }
        return true;
    }

    size_t GetCount() const { return m_values.size(); }
    bool IsEmpty() const { return m_values.empty(); }
    // The index is taken as a byte, as the lists of the file format are
    // byte-counted; 0 when it is not below the count.
    T GetAt(size_t index) const
    {
        const size_t byteIndex = static_cast<uint8_t>(index);
        return byteIndex < m_values.size() ? m_values[byteIndex] : T{};
    }
    // False, adding nothing, when the count on file could not hold another.
    bool Add(T value)
    {
        if (!vex::CountFits<C>(m_values.size(), 1))
            return false;
        m_values.push_back(value);
        return true;
    }
    // Replaces the value at index; nothing past the end.
    void SetAt(size_t index, T value)
    {
        if (index < m_values.size())
            m_values[index] = value;
    }
    void Clear() { m_values.clear(); }

private:
    static bool ReadValue(BufferedDataInputStream& s, int8_t& v) { return s.ReadInt8(v); }
    static bool ReadValue(BufferedDataInputStream& s, int16_t& v) { return s.ReadInt16(v); }
    static bool ReadValue(BufferedDataInputStream& s, float& v) { return s.ReadFloat(v); }
    static bool WriteValue(BufferedDataOutputStream& s, int8_t v) { return s.WriteInt8(v); }
    static bool WriteValue(BufferedDataOutputStream& s, int16_t v) { return s.WriteInt16(v); }
    static bool WriteValue(BufferedDataOutputStream& s, float v) { return s.WriteFloat(v); }

    std::vector<T> m_values;
};

using Int8Array = EditorDataArray<int8_t, uint8_t>;
using Int16Array = EditorDataArray<int16_t, uint8_t>;
using Float32Array = EditorDataArray<float, uint8_t>;

#endif
