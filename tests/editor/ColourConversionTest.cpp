/*
 * Checks the conversion between wxColour and a 16-bit colour with five bits per channel, red
 * highest, in both directions.
 */
#include "editor/kits/ColourConversion.h"

#include <gtest/gtest.h>

TEST(ColourConversion, PackAndUnpack)
{
    struct Case {
        wxColour colour;
        uint16_t packed;
        wxColour unpacked;
    };
    // Each channel loses its low three bits: (7, 8, 15) becomes 0, 1, 1, packs to 1 * 32 + 1 =
    // 0x0021 and unpacks to (0, 8, 8). Alpha is ignored.
    const Case cases[] = {
        {wxColour(255, 255, 255), 0x7FFF, wxColour(248, 248, 248)},
        {wxColour(7, 8, 15), 0x0021, wxColour(0, 8, 8)},
        {wxColour(0, 0, 0), 0x0000, wxColour(0, 0, 0)},
        {wxColour(255, 0, 0, 0), 0x7C00, wxColour(248, 0, 0)},
        {wxColour(0, 255, 0), 0x03E0, wxColour(0, 248, 0)},
        {wxColour(0, 0, 255), 0x001F, wxColour(0, 0, 248)},
    };
    for (const Case& c : cases) {
        const Colour colour = vex::ToColour(c.colour);
        EXPECT_EQ(colour.GetValue(), c.packed);
        const wxColour back = vex::ToWxColour(colour);
        EXPECT_EQ(back, c.unpacked);
        EXPECT_EQ(back.Alpha(), wxALPHA_OPAQUE);
        EXPECT_EQ(vex::ToColour(back).GetValue(), c.packed);
    }
    // The top bit belongs to no channel, so it does not affect the unpacked colour.
    EXPECT_EQ(vex::ToWxColour(Colour(static_cast<uint16_t>(0x8000))), wxColour(0, 0, 0));
}
