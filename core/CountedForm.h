#ifndef VEX_CORE_COUNTEDFORM_H
#define VEX_CORE_COUNTEDFORM_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

// The count in front of a list on file. Its width and signedness come from
// the list's count type C (uint8, int8, uint16, uint32 or int32). A list can
// never hold more entries than C counts; a negative count read from a file
// is refused.
namespace vex {

template <class C> constexpr size_t MaxCount()
{
    static_assert(std::is_integral<C>::value, "a count is an integer");
    return static_cast<size_t>(std::numeric_limits<C>::max());
}

inline bool ReadCountValue(BufferedDataInputStream& s, uint8_t& v) { return s.ReadUInt8(v); }
inline bool ReadCountValue(BufferedDataInputStream& s, int8_t& v) { return s.ReadInt8(v); }
inline bool ReadCountValue(BufferedDataInputStream& s, uint16_t& v) { return s.ReadUInt16(v); }
inline bool ReadCountValue(BufferedDataInputStream& s, int16_t& v) { return s.ReadInt16(v); }
inline bool ReadCountValue(BufferedDataInputStream& s, uint32_t& v) { return s.ReadUInt32(v); }
inline bool ReadCountValue(BufferedDataInputStream& s, int32_t& v) { return s.ReadInt32(v); }

inline bool WriteCountValue(BufferedDataOutputStream& s, uint8_t v) { return s.WriteUInt8(v); }
inline bool WriteCountValue(BufferedDataOutputStream& s, int8_t v) { return s.WriteInt8(v); }
inline bool WriteCountValue(BufferedDataOutputStream& s, uint16_t v) { return s.WriteUInt16(v); }
inline bool WriteCountValue(BufferedDataOutputStream& s, int16_t v) { return s.WriteInt16(v); }
inline bool WriteCountValue(BufferedDataOutputStream& s, uint32_t v) { return s.WriteUInt32(v); }
inline bool WriteCountValue(BufferedDataOutputStream& s, int32_t v) { return s.WriteInt32(v); }

// Reads a count of type C. False when it cannot be read or is a negative
// count of 16 or 32 bits. A negative 8-bit count is a list of nothing: the
// loop over it compares in the count's own signedness and never runs.
template <class C> bool ReadCount(BufferedDataInputStream& stream, size_t& count)
{
    C value{};
    if (!ReadCountValue(stream, value))
        return false;
    if constexpr (std::is_signed<C>::value) {
        if (value < 0 && sizeof(C) == 1) {
            count = 0;
            return true;
        }
        if (value < 0)
            return false;
    }
    count = static_cast<size_t>(value);
    return true;
}

// Writes a count of type C. False, writing nothing, when the count does not
// fit: a wrapped count would make the rest of the file unreadable.
template <class C> bool WriteCount(BufferedDataOutputStream& stream, size_t count)
{
    if (count > MaxCount<C>())
        return false;
    return WriteCountValue(stream, static_cast<C>(count));
}

// Whether a list that already holds `held` entries can take `more` under a
// count of type C.
template <class C> bool CountFits(size_t held, size_t more)
{
    return held <= MaxCount<C>() && more <= MaxCount<C>() - held;
}

// How much room to reserve for a count read from a file. A count is only a
// promise until its entries arrive, so a hostile one must not size the
// allocation: beyond this the list grows as entries are read.
constexpr size_t kMaxReserveFromFile = 4096;
inline size_t ReserveForCount(size_t count)
{
    return std::min(count, kMaxReserveFromFile);
}

} // namespace vex

#endif
