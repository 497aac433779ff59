/*
 * Takes a media source from its stored bytes to its place in lists. SourceBytes builds a body,
 * Read takes areas and clubs in as bare numbers, and LinkUp turns the numbers into records of a
 * Database, so pointers can be compared only after linking. Other tests build sources through
 * setters and check how deleted records, full lists and names are handled.
 */
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"

#include "WorldTestSupport.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/ClubUniqueArray.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Region.h"
#include "world/RegionTable.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> SourceBytes(uint8_t scope, int32_t area, std::vector<int32_t> clubs = {70, 71})
{
    ByteBuilder bytes;
    bytes.Str(u"a").I8(1).Str(u"").I8(-2).U8(5).U8(static_cast<uint8_t>(clubs.size()));
    for (int32_t club : clubs)
        bytes.I32(club);
    return bytes.Str(u"https://example.test").U8(4).U8(scope).I32(area).I32(2).I32(60).Get();
}

// The caller names Record, and Table is deduced. The returned pointer serves for comparisons; the
// tests do not delete it.
template <class Record, class Table> Record* AddWithId(Table& table, int32_t id)
{
    Record* record = new Record;
    record->SetUniqueID(id);
    table.AddRecord(record);
    return record;
}

} // namespace

TEST(MediaSource, BodyAndClientForm)
{
    const std::vector<uint8_t> fixture = SourceBytes(2, 33);
    MediaSource source;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return source.Read(in); }));
    EXPECT_EQ(source.GetClubs().GetCount(), 2u);
    EXPECT_EQ(source.GetUrl(), "https://example.test");
    // Unresolved numbers are written back as read.
    EXPECT_EQ(BodyOf(source), fixture);
    // The client form leaves out three values that follow the URL in the full body: the byte 4,
    // the scope and the area. The clubs still go out as 70 and 71 because LinkUp has not run.
    EXPECT_EQ(BodyOf(source, true),
              ByteBuilder()
                  .Str(u"a")
                  .I8(1)
                  .Str(u"")
                  .I8(-2)
                  .U8(5)
                  .U8(2)
                  .I32(70)
                  .I32(71)
                  .Str(u"https://example.test")
                  .I32(2)
                  .I32(60)
                  .Get());
    EXPECT_TRUE(FreshRefusesTruncations<MediaSource>(fixture));
}

TEST(MediaSource, NewSourceAndScopeChanges)
{
    MediaSource source;
    ASSERT_TRUE(source.CreateNew());
    EXPECT_EQ(source.GetPeriod(), 1);
    EXPECT_EQ(source.GetScope(), MediaSource::kWorldwideScope);
    EXPECT_EQ(source.GetArea(), nullptr);

    // Setting the scope that is already set keeps the area, while a different scope clears it.
    // SetScope therefore has to come before SetArea.
    City city;
    source.SetScope(MediaSource::kLocalScope);
    source.SetArea(&city);
    source.SetScope(MediaSource::kLocalScope);
    EXPECT_EQ(source.GetArea(), &city);
    source.SetScope(MediaSource::kNationalScope);
    EXPECT_EQ(source.GetArea(), nullptr);
}

TEST(MediaSource, AreaResolvesInTheTableItsScopeNames)
{
    Database database;
    // Six records of different types share this id, so a lookup in the wrong table would give a
    // wrong pointer, not null, and the comparison would show it. Scopes 0, 6, 8 and 255 name no
    // table and leave the area null.
    const int32_t id = 33;
    DatabaseRecord* club = AddWithId<Club>(*database.GetClubTable(), id);
    DatabaseRecord* city = AddWithId<City>(*database.GetCityTable(), id);
    DatabaseRecord* region = AddWithId<Region>(*database.GetRegionTable(), id);
    DatabaseRecord* nation = AddWithId<Nation>(*database.GetNationTable(), id);
    DatabaseRecord* continent = AddWithId<Continent>(*database.GetContinentTable(), id);
    DatabaseRecord* competition = AddWithId<Competition>(*database.GetCompetitionTable(), id);
    const struct
    {
        uint8_t scope;
        DatabaseRecord* area;
    } cases[] = {{0, nullptr},      {1, club},         {2, city},        {3, region},  {4, nation},
                 {5, continent},    {6, nullptr},      {7, competition}, {8, nullptr}, {255, nullptr}};
    for (const auto& c : cases) {
        MediaSource source;
        ASSERT_TRUE(ReadsExactly(SourceBytes(c.scope, id), [&](BufferedDataInputStream& in) {
            return source.Read(in);
        }));
        source.LinkUp(database);
        EXPECT_EQ(source.GetArea(), c.area) << int(c.scope);
    }
}

TEST(MediaSource, ClubsResolveByUniqueIdAndKeepEmptySlots)
{
    Database database;
    Club* club = AddWithId<Club>(*database.GetClubTable(), 71);
    MediaSource source;
    ASSERT_TRUE(ReadsExactly(SourceBytes(6, -1), [&](BufferedDataInputStream& in) { return source.Read(in); }));
    source.LinkUp(database);
    ASSERT_EQ(source.GetClubs().GetCount(), 2u);
    EXPECT_EQ(source.GetClubs().GetAt(0), nullptr);
    EXPECT_EQ(source.GetClubs().GetAt(1), club);
    // Club 70 is not in the database, so its slot became null and 71 kept index 1. Once linked,
    // the number 70 is gone and the slot is written as -1; an unlinked source writes 70 back.
    EXPECT_EQ(BodyOf(source), SourceBytes(6, -1, {-1, 71}));
}

TEST(MediaSourceTable, DeletedClubLeavesEveryAreaAndClubList)
{
    MediaSourceTable table;
    Club deleted;
    Club kept;
    City city;
    for (int i = 0; i < 3; ++i) {
        MediaSource* source = new MediaSource;
        ASSERT_TRUE(source->CreateNew());
        source->SetScope(MediaSource::kClubScope);
        // The third source holds a city under the club scope: RemoveArea must go by the record
        // held, not by the scope. The cast gives both arms of the conditional one pointer type.
        source->SetArea(i == 2 ? static_cast<DatabaseRecord*>(&city) : &deleted);
        ASSERT_TRUE(source->GetClubs().Add(&deleted));
        ASSERT_TRUE(source->GetClubs().Add(&kept));
        ASSERT_TRUE(source->GetClubs().Add(&deleted));
        table.AddRecord(source);
    }
    // A deleted club can be an area and a list entry, and each use has its own call. The list
    // {deleted, kept, deleted} shrinks to {kept}: both duplicates go and the gaps close, where
    // LinkUp leaves a null slot.
    table.RemoveArea(&deleted);
    table.RemoveClub(&deleted);
    for (uint32_t i = 0; i < table.GetCount(); ++i) {
        MediaSource* source = table.GetAt(static_cast<int32_t>(i));
        EXPECT_EQ(source->GetArea(), i == 2 ? static_cast<DatabaseRecord*>(&city) : nullptr) << i;
        ASSERT_EQ(source->GetClubs().GetCount(), 1u) << i;
        EXPECT_EQ(source->GetClubs().GetAt(0), &kept) << i;
    }
    table.RemoveArea(&city);
    EXPECT_EQ(table.GetAt(2)->GetArea(), nullptr);
}

// The body stores the club count in one byte, so a longer list could not be written. The 256th Add
// returns false and leaves the list unchanged; repeats of one club are accepted.
TEST(MediaSource, ClubListHoldsAtMost255)
{
    MediaSource source;
    Club club;
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(source.GetClubs().Add(&club));
    EXPECT_FALSE(source.GetClubs().Add(&club));
    EXPECT_EQ(source.GetClubs().GetCount(), 255u);
}

TEST(MediaSource, NamesAndTypeLabel)
{
    Language language;
    MediaSource source;
    MediaSourceLang* entry = source.AddLanguage(&language);
    entry->SetShortName("DR");
    entry->SetLongName("Danmarks Radio");
    source.SetType(5);
    CurrentLanguageScope scope(&language);
    wxString name;
    ASSERT_TRUE(source.GetName(name));
    EXPECT_EQ(name, "Danmarks Radio");
    // Matching ignores case and accepts part of a name: "radio" is found inside the long name.
    EXPECT_TRUE(source.MatchesName("dr"));
    EXPECT_TRUE(source.MatchesName("radio"));
    EXPECT_FALSE(source.MatchesName("tv2"));
    PropertyValue value;
    ASSERT_TRUE(source.GetProperty(vex::FourCC("mdty"), value));
    EXPECT_EQ(value.GetString(), "TV");
    // Type 10 has no label, yet the property is still reported, with an empty string.
    source.SetType(10);
    ASSERT_TRUE(source.GetProperty(vex::FourCC("mdty"), value));
    EXPECT_EQ(value.GetString(), "");
}
