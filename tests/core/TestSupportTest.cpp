/*
 * Tests the test helpers themselves: ByteBuilder must produce the bytes that the real output
 * stream writes, and the reading helpers must notice input that is left over or accepted too
 * early. Other tests can rely on these helpers only while this holds.
 */
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

TEST(TestSupport, BuilderWritesTheStreamForm)
{
    const auto built = ByteBuilder().U8(1).I16(-2).U32(3).Str(u"ab").Str(u"").Get();
    const auto written = WriteBytes([](BufferedDataOutputStream& out) {
        return out.WriteUInt8(1) && out.WriteInt16(-2) && out.WriteUInt32(3) && out.WriteString("ab") &&
               out.WriteString(wxString());
    });
    EXPECT_EQ(built, written);
}

TEST(TestSupport, ConsumedExactlyReportsLeftoverBytes)
{
    // Three bytes go in and the read takes two, so one is left over.
    MemoryDataInput input(ByteBuilder().U16(7).U8(1).Get(), kTestDataVersion);
    EXPECT_EQ(input.Stream().GetDataVersion(), kTestDataVersion);
    uint16_t value = 0;
    ASSERT_TRUE(input.Stream().ReadUInt16(value));
    EXPECT_FALSE(ConsumedExactly(input.Stream()));

    const auto bytes = ByteBuilder().U32(5).Get();
    uint32_t number = 0;
    EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return in.ReadUInt32(number); }));
    EXPECT_EQ(number, 5u);
    // The read itself succeeds, but it takes two of the four bytes, and that alone makes the
    // result false.
    EXPECT_FALSE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return in.ReadUInt16(value); }));
}

TEST(TestSupport, EveryTruncationFailsFindsAcceptedPrefixes)
{
    const auto bytes = ByteBuilder().U32(1).U32(2).Get();
    auto readBoth = [](BufferedDataInputStream& in) {
        uint32_t a, b;
        return in.ReadUInt32(a) && in.ReadUInt32(b);
    };
    auto readOne = [](BufferedDataInputStream& in) {
        uint32_t a;
        return in.ReadUInt32(a);
    };
    // Both numbers need all eight bytes, so every shorter prefix fails. The reader below is
    // content with four, so it accepts prefixes of four to seven bytes and the helper must report
    // that.
    EXPECT_TRUE(EveryTruncationFails(bytes, readBoth));
    EXPECT_FALSE(EveryTruncationFails(bytes, readOne));
}
