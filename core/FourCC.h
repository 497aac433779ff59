#ifndef VEX_CORE_FOURCC_H
#define VEX_CORE_FOURCC_H

#include <cstdint>

namespace vex {

// A four-character code written as four letters, first letter highest:
// FourCC("name") is the code of the 'name' property.
constexpr uint32_t FourCC(const char (&text)[5])
{
    return (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(text[3]));
}

constexpr uint32_t kNullCode = FourCC("NULL");

} // namespace vex

#endif
