/*
 * Loads small folders written by DatabaseFixture and checks which language Database selects, which
 * blocks of lang_db.dat it reads and how far its gauges run. In the fixture, languageRecords puts
 * languages into the database itself and languages puts entries into the index of lang_db.dat; the
 * tests here set both alike, so no language lacks its names. SetLoadAllLanguages is called before
 * Load, because it decides how much of lang_db.dat that load reads.
 */
#include "database/Database.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"

#include "support/CountingProgress.h"
#include "support/DatabaseFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

wxFileName Folder(const TempFolder& dir)
{
    return wxFileName::DirName(dir.Path());
}

// Gives -1 where no language is selected, the same mark ChoiceCase::chosen uses, so both outcomes
// compare as plain numbers and a null pointer is never followed.
int32_t SelectedId(const Database& db)
{
    return db.GetSelectedLanguage() != nullptr ? db.GetSelectedLanguage()->GetUniqueID() : -1;
}

struct ChoiceCase
{
    std::vector<int32_t> records;
    int32_t asked;
    int32_t chosen; // -1: none
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(LanguageChoice, ChosenByUniqueIdWithFallbackToEight)
{
    TempFolder dir;
    DatabaseFixture fixture;
    fixture.languageRecords = GetParam().records;
    fixture.languages = GetParam().records;
    ASSERT_TRUE(fixture.WriteTo(dir.Path()));
    Database db;
    ASSERT_TRUE(db.Load(Folder(dir), GetParam().asked, nullptr));
    EXPECT_EQ(SelectedId(db), GetParam().chosen);
}

// With 3, 8 and 15 on record, asking for 99 falls back to 8. With only 3 and 15, neither 99 nor 8
// is found: nothing is selected, yet the load still succeeds.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice,
                         ::testing::Values(ChoiceCase{{3, 8, 15}, 15, 15}, ChoiceCase{{3, 8, 15}, 8, 8},
                                           ChoiceCase{{3, 8, 15}, 99, 8}, ChoiceCase{{3, 15}, 99, -1},
                                           ChoiceCase{{}, 8, -1}));

// Offsets read from the index: blocks of other languages are not read when
// one language is loaded, and every offset that is read is checked first.
struct OffsetCase
{
    const char* name;
    // -1 keeps the offset the fixture works out. Offsets count from the end of the nine-byte file
    // header: with two entries the index takes 1 + 2 * 8 = 17 bytes, so the first block starts at
    // 17 and 20 lies inside it.
    int64_t offset; // of the second entry (language 15)
    bool loadsWithOne;
    bool loadsWithAll;
};

class LanguageBlockOffsets : public ::testing::TestWithParam<OffsetCase>
{
};

TEST_P(LanguageBlockOffsets, OffsetsAreCheckedBeforeReading)
{
    TempFolder dir;
    DatabaseFixture fixture;
    fixture.languageRecords = {8, 15};
    fixture.languages = {8, 15};
    fixture.offsetOverride = {-1, GetParam().offset};
    ASSERT_TRUE(fixture.WriteTo(dir.Path()));
    for (bool all : {false, true}) {
        Database db;
        db.SetLoadAllLanguages(all);
        EXPECT_EQ(db.Load(Folder(dir), 8, nullptr), all ? GetParam().loadsWithAll : GetParam().loadsWithOne)
            << (all ? "all languages" : "one language");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageBlockOffsets,
                         ::testing::Values(OffsetCase{"Valid", -1, true, true},
                                           // The block no entry names is left after the last
                                           // one named, and a save of every language would
                                           // drop it.
                                           OffsetCase{"SameBlockAsTheFirst", 17, true, false},
                                           OffsetCase{"InsideTheIndex", 3, true, false},
                                           OffsetCase{"BeyondTheEnd", 17 + 2 * 1000, true, false},
                                           OffsetCase{"FarBeyondTheFile", 0xFFFFFFF0, true, false},
                                           OffsetCase{"InsideABlock", 20, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LanguageBlocks, PartGaugeCountsTablesForOneLanguageAndBlocksForAll)
{
    TempFolder dir;
    DatabaseFixture fixture;
    fixture.languageRecords = {8, 15, 20};
    fixture.languages = {8, 15, 20};
    ASSERT_TRUE(fixture.WriteTo(dir.Path()));
    for (bool all : {false, true}) {
        Database db;
        db.SetLoadAllLanguages(all);
        CountingProgress progress;
        ASSERT_TRUE(db.Load(Folder(dir), 15, &progress));
        EXPECT_EQ(progress.messages.back(), "Loading Languages");
        // One language steps the part gauge through the 13 tables of its block; all languages step
        // it once per block, here 3. The full gauge ends at 77 either way.
        EXPECT_EQ(progress.partCounts.back(), all ? 3 : 13);
        EXPECT_EQ(progress.partValue, all ? 3 : 13);
        EXPECT_EQ(progress.fullValue, 77);
    }
}

TEST(LanguageBlocks, OldFilesHaveNoLocalRegionSection)
{
    TempFolder dir;
    DatabaseFixture fixture;
    // At this version a block has 12 sections, one fewer than the 13 counted above.
    fixture.version = 1105;
    fixture.languageRecords = {8};
    fixture.languages = {8};
    ASSERT_TRUE(fixture.WriteTo(dir.Path()));
    Database db;
    CountingProgress progress;
    ASSERT_TRUE(db.Load(Folder(dir), 8, &progress));
    EXPECT_EQ(progress.partValue, 12) << "twelve sections, one part step each";
}

} // namespace
