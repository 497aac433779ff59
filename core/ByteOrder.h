#ifndef VEX_CORE_BYTEORDER_H
#define VEX_CORE_BYTEORDER_H

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vex {

// Database files are little-endian; these helpers convert between the file's
// bytes and host values whatever the host's own order is.
constexpr bool kHostIsLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

inline uint8_t ByteSwap(uint8_t v) { return v; }
inline uint16_t ByteSwap(uint16_t v) { return __builtin_bswap16(v); }
inline uint32_t ByteSwap(uint32_t v) { return __builtin_bswap32(v); }
inline uint64_t ByteSwap(uint64_t v) { return __builtin_bswap64(v); }

template <std::size_t N> struct UIntOfSize;
template <> struct UIntOfSize<1> { using type = uint8_t; };
template <> struct UIntOfSize<2> { using type = uint16_t; };
template <> struct UIntOfSize<4> { using type = uint32_t; };
template <> struct UIntOfSize<8> { using type = uint64_t; };

// Reverses the bytes of any trivially copyable value of 1, 2, 4 or 8 bytes.
template <class T> inline T SwapValue(T value)
{
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");
    using U = typename UIntOfSize<sizeof(T)>::type;
    U bits;
    std::memcpy(&bits, &value, sizeof(T));
    bits = ByteSwap(bits);
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

} // namespace vex

#endif
