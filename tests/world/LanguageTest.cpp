/*
 * Checks a language's stored bytes, the link to its nation and what its name and properties
 * answer. The nation is stored as a table index and becomes a pointer only in LinkUp, so the tests
 * cover a language both before and after that step.
 */
#include "world/Language.h"

#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <gtest/gtest.h>

namespace {

// The nation index is a parameter, so the link tests can try valid and invalid indices while the
// other fields stay the same.
std::vector<uint8_t> Fixture(int32_t nation)
{
    return ByteBuilder()
        .Str(u"Dansk")
        .I8(-3)
        .I32(1234)
        .I8(-20)
        .I8(7)
        .I16(1)
        .I16(-2)
        .I16(3)
        .I32(nation)
        .I32(4)
        .I32(9)
        .Get();
}

} // namespace

// The empty text takes 4 bytes and the numbers 1 + 4 + 1 + 1 + 2 + 2 + 2 + 4 + 4 + 4 = 25, which
// makes 29.
TEST(Language, EmptyBodyIs29BytesInEveryForm)
{
    Language language;
    for (bool client : {false, true})
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return language.Write(out); }, client).size(),
                  29u);
}

TEST(Language, FixtureReadsAndWritesBackUnchanged)
{
    const std::vector<uint8_t> fixture = Fixture(1);
    // Both versions share one layout, so the same bytes must be used up exactly in each.
    for (uint16_t version : {1016, 1143}) {
        Language language;
        ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return language.Read(in); }, version));
        EXPECT_EQ(language.GetNameText(), "Dansk");
        EXPECT_EQ(language.GetFileOffset(), 1234);
        EXPECT_EQ(language.GetUniqueID(), 9);
        // An unresolved nation is written back as it was read.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return language.Write(out); }), fixture);
    }
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        Language language;
        return language.Read(in);
    }));
}

TEST(Language, NationResolvesByTableIndex)
{
    Database database;
    Nation* first = new Nation;
    Nation* second = new Nation;
    database.GetNationTable()->AddRecord(first);
    database.GetNationTable()->AddRecord(second);

    // With two nations in the table, index 1 is the second, 2 lies just past the end and -1 means
    // none. The last two link to null without failing.
    for (int32_t index : {1, 2, -1}) {
        Language language;
        ASSERT_TRUE(ReadsExactly(Fixture(index), [&](BufferedDataInputStream& in) { return language.Read(in); }));
        language.LinkUp(database);
        EXPECT_EQ(language.GetNation(), index == 1 ? second : nullptr) << index;
    }
}

TEST(Language, PropertiesAndName)
{
    Language language;
    ASSERT_TRUE(ReadsExactly(Fixture(-1), [&](BufferedDataInputStream& in) { return language.Read(in); }));
    PropertyValue value;
    ASSERT_TRUE(language.GetProperty(vex::FourCC("infl"), value));
    EXPECT_EQ(value.GetInt(), -20);
    ASSERT_TRUE(language.GetProperty(vex::FourCC("diff"), value));
    EXPECT_EQ(value.GetInt(), 7);
    ASSERT_TRUE(language.GetProperty(vex::FourCC("nati"), value));
    // A missing nation is still a record value, holding null, so callers must check the pointer
    // too.
    EXPECT_TRUE(value.IsRecord());
    EXPECT_EQ(value.GetRecord(), nullptr);
    EXPECT_TRUE(language.MatchesName("dan"));
    EXPECT_FALSE(language.MatchesName("svensk"));

    // CreateNew resets every field but the name.
    ASSERT_TRUE(language.CreateNew());
    EXPECT_EQ(language.GetNameText(), "Dansk");
    EXPECT_EQ(language.GetInfluence(), 0);
    EXPECT_EQ(language.GetFileOffset(), 0);

    Language unnamed;
    wxString name = "x";
    // An empty name counts as success and overwrites the caller's string, so the result does not
    // tell whether a name is set.
    EXPECT_TRUE(unnamed.GetName(name));
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(unnamed.GetRecordType(), 15);
    EXPECT_EQ(unnamed.GetDeleteRule(), 0);
}
