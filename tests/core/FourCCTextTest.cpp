/*
 * Checks how text becomes a four-character code: short text is padded with spaces, long text is
 * cut, and empty text gives zero.
 */
#include "core/FourCCText.h"

#include "core/FourCC.h"

#include <gtest/gtest.h>

TEST(FourCCText, FourCharCodeFromString)
{
    EXPECT_EQ(FourCharCodeFromString("name"), vex::FourCC("name"));
    EXPECT_EQ(FourCharCodeFromString("ab"), vex::FourCC("ab  "));
    EXPECT_EQ(FourCharCodeFromString(""), 0u);
    EXPECT_EQ(FourCharCodeFromString("abcdef"), vex::FourCC("abcd"));
    // U+0141 keeps its low byte alone, 0x41.
    EXPECT_EQ(FourCharCodeFromString(L"\u0141abc"), (0x41u << 24) | 0x616263u) << "cut to 8 bits";
}
