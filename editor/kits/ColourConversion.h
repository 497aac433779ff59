#ifndef VEX_EDITOR_COLOURCONVERSION_H
#define VEX_EDITOR_COLOURCONVERSION_H

#include "core/Colour.h"

#include <wx/colour.h>

#include <cstdint>

// The toolkit's colours and the database's packed ones. Kept out of the data
// library, which never includes a GUI header.
namespace vex {

// Each 5-bit field shifted left by 3, opaque.
inline wxColour ToWxColour(const Colour& colour)
{
    const uint16_t value = colour.GetValue();
    return wxColour(static_cast<unsigned char>(((value >> 10) & 31) << 3),
                    static_cast<unsigned char>(((value >> 5) & 31) << 3),
                    static_cast<unsigned char>((value & 31) << 3), wxALPHA_OPAQUE);
}

// The top five bits of each channel; alpha is dropped.
inline Colour ToColour(const wxColour& colour)
{
    return Colour(static_cast<uint16_t>(((colour.Red() >> 3) << 10) | ((colour.Green() >> 3) << 5) |
                                        (colour.Blue() >> 3)));
}

} // namespace vex

#endif
