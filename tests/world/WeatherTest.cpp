/*
 * Checks the stored form of a weather record and its four seasons, and what the record tells the
 * rest of the program about itself. Fixture lays out a complete body by hand with a different run
 * of numbers for each season, so a value read from the wrong place shows up. The tests read such
 * bytes into a fresh record, look at single values and compare what it writes with the input.
 */
#include "world/Weather.h"

#include "core/DBSectionArray.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

// A season: start day, then 5 wind, 5 precipitation and 7 temperature bytes.
ByteBuilder& Season(ByteBuilder& bytes, uint16_t startDay, int8_t first)
{
    // The 17 chances count up from first, so the value tells the position: with first 40 the first
    // wind chance is 40 and the last temperature chance is 56. A season takes 19 bytes.
    bytes.U16(startDay);
    for (int i = 0; i < 17; ++i)
        bytes.I8(static_cast<int8_t>(first + i));
    return bytes;
}

std::vector<uint8_t> Fixture()
{
    ByteBuilder bytes;
    bytes.Str(u"Temperate").I8(1).I8(-2).I8(3);
    Season(bytes, 59, 10);
    Season(bytes, 151, 20);
    Season(bytes, 243, 30);
    Season(bytes, 334, 40);
    return bytes.I32(6).I32(77).Get();
}

} // namespace

TEST(Weather, EmptyBodyIsTheSameInEveryVersionAndForm)
{
    Weather weather;
    for (bool client : {false, true}) {
        const std::vector<uint8_t> bytes =
            WriteBytes([&](BufferedDataOutputStream& out) { return weather.Write(out); }, client);
        // Four seasons of 19 bytes make 76, and the three single bytes and two int32 values add
        // 11. The remaining 4 belong to the empty name.
        EXPECT_EQ(bytes.size(), 91u) << "client " << client;
        for (uint16_t version : {1016, 1105, 1143}) {
            Weather read;
            EXPECT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return read.Read(in); }, version))
                << version;
        }
    }
}

TEST(Weather, FixtureReadsAndWritesBackUnchanged)
{
    const std::vector<uint8_t> fixture = Fixture();
    Weather weather;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return weather.Read(in); }));
    EXPECT_EQ(weather.GetNameText(), "Temperate");
    EXPECT_EQ(weather.GetPrecipitation(), -2);
    EXPECT_EQ(weather.GetSeason(Weather::kSummer).GetStartDay(), 151);
    EXPECT_EQ(weather.GetSeason(Weather::kWinter).GetWind().GetCalm(), 40);
    EXPECT_EQ(weather.GetSeason(Weather::kWinter).GetTemperature().GetVeryHot(), 56);
    EXPECT_EQ(weather.GetTableIndex(), 6);
    EXPECT_EQ(weather.GetUniqueID(), 77);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return weather.Write(out); }), fixture);
}

TEST(Weather, EveryTruncationFails)
{
    EXPECT_TRUE(EveryTruncationFails(Fixture(), [](BufferedDataInputStream& in) {
        Weather weather;
        return weather.Read(in);
    }));
}

TEST(Weather, ChancesAreSignedAndNeedNotAddUpToHundred)
{
    // A stored 200 is the chance -56 and counts so in the total.
    ByteBuilder bytes;
    // As signed bytes the wind chances are -56 + 50 + 40 + 30 + 20 = 84; unsigned they would come
    // to 340. None of the three totals is 100, and the season still reads and writes back the same
    // bytes.
    bytes.U16(0).U8(200).U8(50).U8(40).U8(30).U8(20);
    bytes.U8(30).U8(30).U8(30).U8(0).U8(0);
    bytes.U8(10).U8(10).U8(10).U8(10).U8(10).U8(10).U8(10);
    WeatherSeason season;
    ASSERT_TRUE(ReadsExactly(bytes.Get(), [&](BufferedDataInputStream& in) { return season.Read(in); }));
    EXPECT_EQ(season.GetWind().GetCalm(), -56);
    EXPECT_EQ(season.GetWind().GetTotal(), 84);
    EXPECT_EQ(season.GetPrecipitation().GetTotal(), 90);
    EXPECT_EQ(season.GetTemperature().GetTotal(), 70);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return season.Write(out); }), bytes.Get());
}

TEST(Weather, NameAndSections)
{
    Weather weather;
    // The string starts out filled, so the check that follows shows that GetName overwrites it
    // even when the record has no name.
    wxString name = "x";
    EXPECT_TRUE(weather.GetName(name));
    EXPECT_TRUE(name.empty());
    weather.SetName(wxString::FromUTF8("Côte Méditerranée"));
    // The search ignores case and accents: "mediterr" is found in "Méditerranée".
    EXPECT_TRUE(weather.MatchesName("mediterr"));
    EXPECT_FALSE(weather.MatchesName("alpine"));
    EXPECT_EQ(weather.GetRecordType(), 12);
    EXPECT_EQ(weather.GetDeleteRule(), 1);

    DBSectionArray sections(&weather);
    ASSERT_TRUE(weather.GetSections(sections));
    ASSERT_EQ(sections.GetCount(), 1u);
    EXPECT_EQ(sections.GetAt(0)->GetCode(), vex::FourCC("wead"));
    EXPECT_EQ(sections.GetAt(0)->GetImageCode(), vex::FourCC("weid"));
    EXPECT_EQ(weather.GetDefaultSection(), vex::FourCC("wead"));
    // The record's own image code differs from that of its section, "wedi" against "weid".
    EXPECT_EQ(weather.GetImageCode(), vex::FourCC("wedi"));
}
