/*
 * Checks how a city and its language entry are read from bytes, written back and answered through
 * properties, names and sections. CityBytes builds one record by hand, and the tests read it at a
 * given data version, then compare the written body byte for byte. Names depend on a current
 * language, which a scope object sets for part of a test. The last test covers a city table whose
 * cities point at weather records owned by the test.
 */
#include "world/City.h"
#include "world/CityTable.h"

#include "core/DBSectionArray.h"
#include "support/ByteBuilder.h"
#include "world/Weather.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The int32 from 1106 on stands before the last two, so in the newest form it starts 12 bytes
// before the end. All values are distinct or signed on purpose of the checks below, such as 200 in
// an unsigned byte and -7 in 16 bits.
std::vector<uint8_t> CityBytes(uint16_t version)
{
    ByteBuilder bytes;
    bytes.U8(3).F32(55.68f).F32(12.57f).U8(200).I32(1).I32(0).Str(u"kbh").U8(4).I16(-7).U8(12).I32(2);
    if (version >= 1106)
        bytes.I32(5);
    return bytes.I32(8).I32(900).Get();
}

} // namespace

TEST(City, LocalRegionFrom1106AndAlwaysWritten)
{
    City old;
    // The same record is read without the region, yet the body written must have the length of the
    // newest form.
    ASSERT_TRUE(ReadsExactly(CityBytes(1105), [&](BufferedDataInputStream& in) { return old.Read(in); }, 1105));
    std::vector<uint8_t> expected = CityBytes(1143);
    // The region an old file lacks is written as none.
    for (size_t i = 0; i < 4; ++i)
        expected[expected.size() - 12 + i] = 0xFF;
    EXPECT_EQ(BodyOf(old), expected);

    City city;
    ASSERT_TRUE(ReadsExactly(CityBytes(1143), [&](BufferedDataInputStream& in) { return city.Read(in); }));
    EXPECT_EQ(BodyOf(city), CityBytes(1143));
    // Passing true to BodyOf must not shorten or change the body of a city.
    EXPECT_EQ(BodyOf(city, true), CityBytes(1143));
    EXPECT_TRUE(FreshRefusesTruncations<City>(CityBytes(1143)));
    EXPECT_TRUE(FreshRefusesTruncations<City>(CityBytes(1105), 1105));
}

TEST(City, PropertiesKeepTheirSigns)
{
    City city;
    ASSERT_TRUE(ReadsExactly(CityBytes(1143), [&](BufferedDataInputStream& in) { return city.Read(in); }));
    PropertyValue value;
    ASSERT_TRUE(city.GetProperty(vex::FourCC("alti"), value));
    EXPECT_EQ(value.GetInt(), -7);
    // 200 only comes out if the byte is read as unsigned; as a signed byte it would be -56.
    ASSERT_TRUE(city.GetProperty(vex::FourCC("attr"), value));
    EXPECT_EQ(value.GetInt(), 200);
    for (uint32_t id : {vex::FourCC("lang"), vex::FourCC("nati"), vex::FourCC("weat")}) {
        ASSERT_TRUE(city.GetProperty(id, value)) << id;
        EXPECT_TRUE(value.IsRecord()) << id;
    }
    // An id that a city does not answer makes GetProperty return false.
    EXPECT_FALSE(city.GetProperty(vex::FourCC("capa"), value));
    EXPECT_FLOAT_EQ(city.GetLatitude(), 55.68f);
    EXPECT_EQ(city.GetInhabitantsRange(), 12);
}

TEST(City, NamesAndSections)
{
    Language language;
    City city;
    CityLang* entry = city.AddLanguage(&language);
    entry->SetName(wxString::FromUTF8("København"));
    entry->SetCitizenDescription("Copenhageners");
    wxString name;
    // The entry exists, but with no current language there is neither a name to return nor one to
    // match.
    EXPECT_FALSE(city.GetName(name));
    EXPECT_FALSE(city.MatchesName("kobenhavn"));
    CurrentLanguageScope scope(&language);
    ASSERT_TRUE(city.GetName(name));
    // Matching ignores case and folds the ø, so the plain spelling finds København.
    EXPECT_TRUE(city.MatchesName("kobenhavn"));
    // The citizen description is no name.
    EXPECT_FALSE(city.MatchesName("copenhageners"));

    DBSectionArray sections(&city);
    ASSERT_TRUE(city.GetSections(sections));
    ASSERT_EQ(sections.GetCount(), 1u);
    EXPECT_EQ(sections.GetAt(0)->GetCode(), vex::FourCC("ctyd"));
    EXPECT_EQ(sections.GetAt(0)->GetImageCode(), vex::FourCC("ctid"));
    EXPECT_EQ(city.GetImageCode(), vex::FourCC("ctbi"));
}

TEST(City, EntryBodyInLangDb)
{
    // Each text is followed by a signed byte of its own, here -1 and 2, and both must survive the
    // round trip.
    const std::vector<uint8_t> fixture = ByteBuilder().Str(u"Aarhus").I8(-1).Str(u"Aarhusianer").I8(2).Get();
    CityLang entry(nullptr);
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return entry.Read(in); }));
    EXPECT_EQ(entry.GetCitizenDescription(), "Aarhusianer");
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return entry.Write(out); }), fixture);
    // An entry without texts is ten bytes: twice a 32-bit count of 0 and a zero byte.
    CityLang empty(nullptr);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return empty.Write(out); }),
              ByteBuilder().U32(0).U8(0).U32(0).U8(0).Get());
}

TEST(CityTable, RemoveWeatherClearsEveryCity)
{
    CityTable table;
    Weather deleted;
    Weather kept;
    // The deleted weather is used by the first and the last city, so a removal that stops at the
    // first match fails.
    for (Weather* weather : {&deleted, &kept, &deleted}) {
        City* city = new City;
        ASSERT_TRUE(city->CreateNew());
        city->SetWeather(weather);
        table.AddRecord(city);
    }
    table.RemoveWeather(&deleted);
    EXPECT_EQ(table.GetAt(0)->GetWeather(), nullptr);
    EXPECT_EQ(table.GetAt(1)->GetWeather(), &kept);
    EXPECT_EQ(table.GetAt(2)->GetWeather(), nullptr);
}
