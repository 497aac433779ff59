/*
 * Reads and writes one language's section of a table: a count, then a record ID and that record's
 * entry for each. The tests use a small table of towns whose per-language entry is a single name.
 * Reading matches IDs to the records already in the table, so the towns must be added first;
 * writing goes through every record, whether or not it has a name in that language.
 */
#include "core/DatabaseLanguageArray.h"
#include "core/DatabaseTable.h"
#include "core/LangDBRecord.h"
#include "core/LanguageSection.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "world/Language.h"
#include "world/LanguageEntries.h"

#include <gtest/gtest.h>

namespace {

class TownLang : public LangDBRecord
{
public:
    explicit TownLang(Language* language) : LangDBRecord(language) {}
    bool Read(BufferedDataInputStream& s) override { return s.ReadString(name); }
    bool Write(BufferedDataOutputStream& s) override { return s.WriteString(name); }
    wxString name;
};

class Town : public DatabaseRecord, public LanguageEntries<TownLang, DatabaseLanguageArray<TownLang>>
{
};

// Checked when compiling: the trait must tell record types with per-language entries from those
// without.
static_assert(vex::HasLanguageEntries<Town>::value, "a town has per-language names");
static_assert(!vex::HasLanguageEntries<Language>::value, "a language has none");

class TownTable : public DatabaseTable<Town>
{
public:
    explicit TownTable(std::initializer_list<int32_t> ids) : DatabaseTable<Town>(TableTraits{})
    {
        for (int32_t id : ids) {
            Town* town = new Town;
            town->SetUniqueID(id);
            AddRecord(town);
        }
    }
};

// The table is captured by reference and the language by pointer, so both must outlive the reader
// returned.
DataReader SectionReader(TownTable& table, Language* language)
{
    return [&table, language](BufferedDataInputStream& s) { return vex::ReadLanguageSection(table, s, language); };
}

std::vector<uint8_t> Section(const TownTable& table, Language* language)
{
    return WriteBytes([&](BufferedDataOutputStream& s) { return vex::WriteLanguageSection(table, s, language); });
}

} // namespace

TEST(LanguageSection, UnknownIdsAreDroppedAndUnlistedRecordsGetNothing)
{
    Language danish;
    TownTable towns({10, 20, 30});
    // Town 20 comes before 10, and 99 is in no table: order does not matter, and the name of an
    // unknown ID is still read past, so that the entry for 10 after it is found.
    const std::vector<uint8_t> fixture = ByteBuilder().I32(3).I32(20).Str(u"By").I32(99).Str(u"Gone").I32(10).Str(u"").Get();
    ASSERT_TRUE(ReadsExactly(fixture, SectionReader(towns, &danish)));
    ASSERT_NE(towns.FindByID(20)->FindLanguageEntry(&danish), nullptr);
    EXPECT_EQ(towns.FindByID(20)->FindLanguageEntry(&danish)->name, "By");
    EXPECT_EQ(towns.FindByID(10)->GetLanguageCount(), 1u);
    EXPECT_EQ(towns.FindByID(30)->GetLanguageCount(), 0u);

    // Cut in the count, in an ID and inside a name's text. (The string
    // reader takes a missing string as empty, so cuts between fields are
    // the next reader's to notice.)
    for (size_t length : {size_t(2), size_t(6), size_t(14), size_t(26)}) {
        // A fresh table for each cut, so nothing read from a longer or shorter piece carries over.
        TownTable truncated({10, 20, 30});
        MemoryDataInput in(std::vector<uint8_t>(fixture.begin(), fixture.begin() + length), kTestDataVersion);
        EXPECT_FALSE(vex::ReadLanguageSection(truncated, in.Stream(), &danish)) << length;
    }
}

TEST(LanguageSection, EveryRecordIsWrittenWithAnEntry)
{
    Language english;
    Language danish;
    TownTable towns({5, 6});
    towns.FindByID(5)->AddLanguage(&english)->name = "Town";
    towns.FindByID(6)->AddLanguage(&danish)->name = "By";

    const std::vector<uint8_t> english_block = Section(towns, &english);
    // Town 6 has only a Danish name, so its English entry is written with an empty one and the
    // count stays equal to the number of records.
    EXPECT_EQ(english_block, ByteBuilder().I32(2).I32(5).Str(u"Town").I32(6).Str(u"").Get());
    // The detached entry was not attached to the record.
    EXPECT_EQ(towns.FindByID(6)->GetLanguageCount(), 1u);

    TownTable reread({5, 6});
    ASSERT_TRUE(ReadsExactly(english_block, SectionReader(reread, &english)));
    EXPECT_NE(reread.FindByID(5)->FindLanguageEntry(&english), nullptr);
    // After reading, town 6 owns a real English entry with an empty name, where it had none
    // before; the bytes written are the same either way.
    EXPECT_NE(reread.FindByID(6)->FindLanguageEntry(&english), nullptr);
    EXPECT_EQ(Section(reread, &english), english_block);

    TownTable empty({});
    EXPECT_EQ(Section(empty, &english), ByteBuilder().I32(0).Get());
}

// Reading adds an entry without looking for one the record already has in that language, so each
// pass over the same section leaves one more.
TEST(LanguageSection, ReadingASectionTwiceAddsASecondEntry)
{
    Language danish;
    TownTable towns({1});
    const std::vector<uint8_t> fixture = ByteBuilder().I32(1).I32(1).Str(u"A").Get();
    for (int pass = 0; pass < 2; ++pass)
        ASSERT_TRUE(ReadsExactly(fixture, SectionReader(towns, &danish)));
    EXPECT_EQ(towns.FindByID(1)->GetLanguageCount(), 2u);
}

TEST(LanguageSection, NegativeCountFails)
{
    Language danish;
    TownTable towns({1});
    // A whole entry follows the count of -1, so the failure must come from the count itself,
    // before town 1 is given a name.
    MemoryDataInput in(ByteBuilder().I32(-1).I32(1).Str(u"A").Get(), kTestDataVersion);
    EXPECT_FALSE(vex::ReadLanguageSection(towns, in.Stream(), &danish));
    EXPECT_EQ(towns.FindByID(1)->GetLanguageCount(), 0u);
}
