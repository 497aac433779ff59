/*
 * Pins the stored form of a currency: four texts, three floats and two integers, read and written
 * back without loss. Later checks reuse the currency that was read, so they start from filled
 * fields.
 */
#include "world/Currency.h"

#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

// Four empty texts take 4 bytes each, the three floats 12 and the two integers 8: 16 + 12 + 8 =
// 36.
TEST(Currency, EmptyBodyIs36BytesInEveryForm)
{
    Currency currency;
    for (bool client : {false, true})
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return currency.Write(out); }, client).size(),
                  36u);
}

TEST(Currency, TextsAndNumbersComeBackBitForBit)
{
    const std::vector<uint8_t> fixture = ByteBuilder()
                                             .Str(u"Euro")
                                             .Str(u"EUR")
                                             .Str(u"")
                                             .Str(u"\u20ac")
                                             .F32(1.25f)
                                             .U32(0x7FC00001) // a NaN with a payload
                                             .F32(-0.0f)
                                             .I32(2)
                                             .I32(3)
                                             .Get();
    Currency currency;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return currency.Read(in); }));
    EXPECT_EQ(currency.GetText(1), "EUR");
    EXPECT_FLOAT_EQ(currency.GetValue(0), 1.25f);
    // Bytes are compared because float comparison cannot do it: a NaN never equals itself, and
    // -0.0f equals 0.0f.
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return currency.Write(out); }), fixture);
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        Currency other;
        return other.Read(in);
    }));

    wxString name;
    // A currency gives no name here even though its texts are filled.
    EXPECT_FALSE(currency.GetName(name));
    EXPECT_EQ(currency.GetRecordType(), 0);
    ASSERT_TRUE(currency.CreateNew());
    EXPECT_EQ(currency.GetValue(2), 0.0f);
    // CreateNew leaves the texts as they were read.
    EXPECT_EQ(currency.GetText(0), "Euro");
}
