/*
 * Pins down the file form of colours and colour pairs against literal bytes, low byte first.
 * ReadLeftOver feeds bytes in at a chosen data version and counts what the read did not take,
 * while WriteBytes shows what a value holds. A pair takes 11 bytes from version 1106 on (five
 * colours and a signed byte) and 7 bytes before that (three colours and the byte).
 */
#include "core/BufferedDataInputStream.h"
#include "core/Colour.h"
#include "core/ColourPair.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads at a data version and answers how many bytes were left over, or -1
// when the read failed.
int ReadLeftOver(Streamable& value, const Bytes& bytes, uint16_t version)
{
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    BufferedDataInputStream in(memory);
    // Has to precede the read, which picks the layout by this version.
    in.SetDataVersion(version);
    if (!value.Read(in))
        return -1;
    int left = 0;
    uint8_t byte = 0;
    while (in.ReadUInt8(byte))
        ++left;
    return left;
}

} // namespace

TEST(Colour, KeepsBitFifteenOnFile)
{
    Colour colour;
    EXPECT_EQ(ReadLeftOver(colour, {0x21, 0x80}, 1143), 0);
    // The bytes 0x21, 0x80 give 0x8021; a single byte is too short for a colour, hence the -1
    // below.
    EXPECT_EQ(colour.GetValue(), 0x8021);
    EXPECT_EQ(WriteBytes(colour), (Bytes{0x21, 0x80}));
    EXPECT_EQ(ReadLeftOver(colour, {0x21}, 1143), -1);
}

TEST(ColourPair, DefaultOnFile)
{
    ColourPair pair;
    EXPECT_EQ(WriteBytes(pair), (Bytes{0xFF, 0x7F, 0x00, 0x00, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x01}));
}

TEST(ColourPair, VersionGate)
{
    const Bytes newForm = {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x09};
    const Bytes oldForm = {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x09};
    struct Case {
        const Bytes& bytes;
        uint16_t version;
        int leftOver;
    };
    // At 1105 the new form loses 7 of its 11 bytes to the read, leaving 4; at 1106 the old form's
    // 7 bytes run out, giving -1.
    const Case cases[] = {
        {newForm, 1143, 0}, {newForm, 1106, 0}, {newForm, 1105, 4}, {oldForm, 1105, 0}, {oldForm, 1106, -1},
    };
    for (const Case& c : cases) {
        ColourPair pair;
        EXPECT_EQ(ReadLeftOver(pair, c.bytes, c.version), c.leftOver) << c.version;
    }

    ColourPair pair;
    // Sets a value that occurs nowhere in the input, so a colour the read skipped would show in
    // the bytes written.
    pair.SetForeground(Colour(static_cast<uint16_t>(0x1234)));
    ASSERT_EQ(ReadLeftOver(pair, newForm, 1143), 0);
    EXPECT_EQ(WriteBytes(pair), newForm);

    // An older file leaves the colours it lacks as they were.
    ASSERT_EQ(ReadLeftOver(pair, oldForm, 1105), 0);
    EXPECT_EQ(WriteBytes(pair), newForm);
    ColourPair fresh;
    ASSERT_EQ(ReadLeftOver(fresh, oldForm, 1000), 0);
    // The fourth and fifth colours were not in the input and keep their default of 0.
    EXPECT_EQ(WriteBytes(fresh), (Bytes{0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09}));
}

TEST(ColourPair, CopiesEveryField)
{
    ColourPair source;
    ASSERT_EQ(ReadLeftOver(source, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0xFE}, 1143), 0);
    ColourPair copy(source);
    ColourPair assigned;
    assigned = source;
    for (ColourPair* pair : {&copy, &assigned}) {
        EXPECT_EQ(WriteBytes(*pair), WriteBytes(source));
        // The last byte, 0xFE, is -2 as a signed byte.
        EXPECT_EQ(pair->GetKitDesign(), -2);
    }

    ColourPair setters;
    setters.SetBackground(Colour(static_cast<uint16_t>(0x7FFF)));
    setters.SetTrim(Colour());
    setters.SetKitDesign(4);
    // The foreground was not set here, so this is its default.
    EXPECT_EQ(setters.GetForeground().GetValue(), 0x7FFF);
    EXPECT_EQ(setters.GetBackground().GetValue(), 0x7FFF);
    EXPECT_EQ(setters.GetTrim().GetValue(), 0);
    EXPECT_EQ(setters.GetKitDesign(), 4);
}
