/*
 * Reads byte fixtures into continents and their language entries and writes them back, so a wrong
 * field width, order or rounding shows as a byte difference. The body and the entry have separate
 * fixtures, since the body carries no names. Name lookups join the two: an entry added to a
 * continent answers only while its language is the current one.
 */
#include "world/Continent.h"

#include "core/DBSectionArray.h"
#include "support/ByteBuilder.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The strength is given as raw bits: 0x3FC00001 is the float one step above 1.5, so losing the
// last bit would show in the comparison.
std::vector<uint8_t> ContinentBytes(uint8_t reserved = 0)
{
    return ByteBuilder().U8(1).U8(2).U8(250).U32(0x3FC00001).U8(reserved).I32(3).I32(8).Get();
}

std::vector<uint8_t> EntryBytes()
{
    return ByteBuilder()
        .Str(u"Europe")
        .I8(1)
        .Str(u"EUR")
        .Str(u"European")
        .Str(u"Union of Associations")
        .I8(2)
        .Str(u"UA")
        .I8(3)
        .U8(2)
        .Str(u"Old Continent")
        .Str(u"Europa")
        .Get();
}

} // namespace

TEST(Continent, BodyKeepsBytesAndStrengthBitForBit)
{
    Continent continent;
    ASSERT_TRUE(ReadsExactly(ContinentBytes(), [&](BufferedDataInputStream& in) { return continent.Read(in); }));
    EXPECT_EQ(BodyOf(continent), ContinentBytes());
    EXPECT_EQ(BodyOf(continent, true), ContinentBytes());
    // A reserved byte of 1 makes the read fail; it is not skipped.
    EXPECT_FALSE(FreshReadsExactly<Continent>(ContinentBytes(1), 1143));
    EXPECT_TRUE(FreshRefusesTruncations<Continent>(ContinentBytes()));
}

TEST(Continent, EntryRoundTrip)
{
    ContinentLang entry(nullptr);
    ASSERT_TRUE(ReadsExactly(EntryBytes(), [&](BufferedDataInputStream& in) { return entry.Read(in); }));
    EXPECT_EQ(entry.GetShortFederationName(), "UA");
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return entry.Write(out); }), EntryBytes());
    // A string whose count is cut off entirely reads as empty, so only a
    // body that ends in bytes refuses every truncation.
    const std::vector<uint8_t> full = EntryBytes();
    // A text takes four count bytes, two per character and two more, so the fields before the
    // other names fill 18 + 1 + 12 + 22 + 48 + 1 + 10 + 1 = 113 bytes. Byte 114 counts the other
    // names; zeroing it makes the shortened body complete.
    std::vector<uint8_t> withoutOtherNames(full.begin(), full.begin() + 114);
    withoutOtherNames.back() = 0;
    EXPECT_TRUE(EveryTruncationFails(withoutOtherNames, [](BufferedDataInputStream& in) {
        ContinentLang other(nullptr);
        return other.Read(in);
    }));
}

TEST(Continent, NamesOfTheCurrentLanguageOtherNamesIncluded)
{
    Language english;
    Language danish;
    Continent continent;
    ContinentLang* entry = continent.AddLanguage(&english);
    ASSERT_TRUE(ReadsExactly(EntryBytes(), [&](BufferedDataInputStream& in) { return entry->Read(in); }));
    {
        // The only entry is English, so under Danish there is no name to give or match.
        CurrentLanguageScope scope(&danish);
        wxString name;
        EXPECT_FALSE(continent.GetName(name));
        EXPECT_TRUE(continent.GetCurrentName().empty());
        EXPECT_FALSE(continent.MatchesName("europe"));
    }
    CurrentLanguageScope scope(&english);
    EXPECT_EQ(continent.GetCurrentName(), "Europe");
    for (const char* text : {"europe", "eur", "union", "ua", "old cont", "europa"})
        EXPECT_TRUE(continent.MatchesName(text)) << text;
    EXPECT_FALSE(continent.MatchesName("asia"));
}

TEST(Continent, DefaultsAndSections)
{
    Continent continent;
    // Reading a nonzero strength first lets the zero below show that CreateNew resets it.
    ASSERT_TRUE(ReadsExactly(ContinentBytes(), [&](BufferedDataInputStream& in) { return continent.Read(in); }));
    ASSERT_TRUE(continent.CreateNew());
    EXPECT_EQ(continent.GetRegionalStrength(), 0.0f);
    EXPECT_EQ(continent.GetRecordType(), 8);
    EXPECT_EQ(continent.GetDeleteRule(), 0);
    DBSectionArray sections(&continent);
    ASSERT_TRUE(continent.GetSections(sections));
    EXPECT_EQ(sections.GetAt(0)->GetCode(), vex::FourCC("cntd"));
    EXPECT_EQ(sections.GetAt(0)->GetImageCode(), vex::FourCC("ctid"));
    EXPECT_EQ(continent.GetImageCode(), vex::FourCC("ctbi"));
}
