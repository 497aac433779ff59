/*
 * Checks how regions and local regions read, write and find their names. A region takes its name
 * from a built-in list by unique id and ignores its language entries, while a local region reports
 * no name even when an entry has one. Fixtures are built byte by byte, read into a record and
 * compared with what the record writes in server and client form. Local region links are indexes
 * in the file, so they are checked only after LinkUp has run against a database.
 */
#include "world/LocalRegion.h"
#include "world/Region.h"

#include "WorldTestSupport.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <gtest/gtest.h>

namespace {

// The body ends with two 32-bit values, the last being the unique id. The reserved byte in front
// exists from 1069 on, giving 9 bytes instead of 8; for older versions the argument is ignored.
std::vector<uint8_t> RegionBytes(uint16_t version, int32_t id, uint8_t reserved = 0)
{
    ByteBuilder bytes;
    if (version >= 1069)
        bytes.U8(reserved);
    return bytes.I32(0).I32(id).Get();
}

} // namespace

TEST(Region, BuiltInNamesByUniqueId)
{
    // Ids 1 to 22 have names; 0, 23 and -1 probe just outside both ends.
    const struct
    {
        int32_t id;
        const char* name;
    } cases[] = {{0, ""},
                 {1, "Africa"},
                 {5, "Central Europe"},
                 {14, "UK and Ireland"},
                 {18, "South East Asia"},
                 {22, "Southern Africa"},
                 {23, ""},
                 {-1, ""}};
    for (const auto& c : cases) {
        Region region;
        ASSERT_TRUE(ReadsExactly(RegionBytes(1143, c.id), [&](BufferedDataInputStream& in) {
            return region.Read(in);
        })) << c.id;
        // Starts non-empty to prove that GetName overwrites it: for an id without a name it still
        // returns true and leaves an empty string.
        wxString name = "x";
        EXPECT_TRUE(region.GetName(name));
        EXPECT_EQ(name, c.name) << c.id;
    }
}

TEST(Region, NameIsBuiltInWhateverTheEntriesHold)
{
    Language language;
    Region region;
    ASSERT_TRUE(ReadsExactly(RegionBytes(1143, 14), [&](BufferedDataInputStream& in) { return region.Read(in); }));
    region.AddLanguage(&language)->SetName("Britain");
    CurrentLanguageScope scope(&language);
    wxString name;
    ASSERT_TRUE(region.GetName(name));
    EXPECT_EQ(name, "UK and Ireland");
    // Matching ignores case and accepts a part of the name, but it looks at the built-in name, so
    // the entry's "Britain" is not found.
    EXPECT_TRUE(region.MatchesName("ireland"));
    EXPECT_FALSE(region.MatchesName("britain"));

    Region unnamed;
    ASSERT_TRUE(ReadsExactly(RegionBytes(1143, 23), [&](BufferedDataInputStream& in) { return unnamed.Read(in); }));
    EXPECT_FALSE(unnamed.MatchesName("a"));
    EXPECT_EQ(unnamed.GetRecordType(), 18);
    EXPECT_EQ(unnamed.GetDeleteRule(), 0);
}

TEST(Region, ReservedByteFrom1069)
{
    EXPECT_TRUE(FreshReadsExactly<Region>(RegionBytes(1068, 3), 1068));
    EXPECT_TRUE(FreshReadsExactly<Region>(RegionBytes(1069, 3), 1069));
    // A reserved byte other than zero makes the read fail.
    EXPECT_FALSE(FreshReadsExactly<Region>(RegionBytes(1069, 3, 1), 1069));
    Region region;
    ASSERT_TRUE(ReadsExactly(RegionBytes(1068, 3), [&](BufferedDataInputStream& in) { return region.Read(in); },
        1068));
    // A body read without the reserved byte is written to the server form with a zero one. The
    // client form has none, so it equals the 1068 layout of 8 bytes.
    EXPECT_EQ(BodyOf(region), RegionBytes(1143, 3));
    EXPECT_EQ(BodyOf(region, true), RegionBytes(1068, 3));
}

TEST(Region, EntryBodyInLangDb)
{
    const std::vector<uint8_t> fixture = ByteBuilder().Str(u"Norden").U8(2).Str(u"Nordic").Str(u"North").Get();
    // Reading and writing use only the entry's own names, so it can be built with null here.
    RegionLang entry(nullptr);
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return entry.Read(in); }));
    EXPECT_EQ(entry.GetExtraNames().GetCount(), 2u);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return entry.Write(out); }), fixture);
}

TEST(LocalRegion, BodyLinksAndNoName)
{
    const std::vector<uint8_t> fixture = ByteBuilder().I32(0).I32(1).I32(2).I32(40).Get();
    Database database;
    Nation* nation = new Nation;
    database.GetNationTable()->AddRecord(nation);
    LocalRegion region;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return region.Read(in); }));
    EXPECT_EQ(BodyOf(region), fixture);
    EXPECT_EQ(BodyOf(region, true), fixture);
    // Until this call the record holds only indexes. Index 0 finds the one nation added above; no
    // language was added to the table, so that link ends up null.
    region.LinkUp(database);
    EXPECT_EQ(region.GetNation(), nation);
    EXPECT_EQ(region.GetLanguage(), nullptr);
    EXPECT_TRUE(FreshRefusesTruncations<LocalRegion>(fixture));

    Language language;
    region.AddLanguage(&language)->SetFirstName("Jylland");
    CurrentLanguageScope scope(&language);
    wxString name;
    EXPECT_FALSE(region.GetName(name));
    EXPECT_FALSE(region.MatchesName("jylland"));
    EXPECT_EQ(region.GetRecordType(), 19);

    // A detached entry for writing a language without one has zero bytes.
    LocalRegionLang* empty = LocalRegion::CreateLanguageEntry(&language);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return empty->Write(out); }),
              ByteBuilder().U32(0).U8(0).U32(0).U8(0).Get());
    // The entry was created detached, so no region deletes it and the caller must.
    delete empty;
}
