/*
 * Checks the stream form of three link tables and the language index, and the second step in which
 * stored IDs are turned into pointers. Reading alone follows no ID; linking or resolving against a
 * database comes afterwards and reports its progress element by element. The helpers wrap any
 * object's Read and Write so that the same byte checks serve all of them.
 */
#include "database/Database.h"
#include "people/CommonNameLinkTable.h"
#include "people/PersonLanguageTable.h"
#include "support/ByteBuilder.h"
#include "support/CountingProgress.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "world/ClubLinkTable.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"

#include <gtest/gtest.h>

namespace {

template <class Object> std::vector<uint8_t> Written(Object& object)
{
    return WriteBytes([&](BufferedDataOutputStream& s) { return object.Write(s); });
}

// Keeps a reference to the object, which must live as long as the reader.
template <class Object> DataReader ReaderOf(Object& object)
{
    return [&object](BufferedDataInputStream& s) { return object.Read(s); };
}

Language* AddLanguage(Database& database, int32_t id)
{
    Language* language = new Language;
    language->SetUniqueID(id);
    database.GetLanguageTable()->AddRecord(language);
    return language;
}

} // namespace

TEST(LinkTables, EmptyTableIsTheCountAlone)
{
    const std::vector<uint8_t> empty = ByteBuilder().U32(0).Get();
    ClubLinkTable clubLinks;
    CommonNameLinkTable nameLinks;
    PersonLanguageTable languageLinks;
    EXPECT_TRUE(ReadsExactly(empty, ReaderOf(clubLinks)));
    EXPECT_TRUE(ReadsExactly(empty, ReaderOf(nameLinks)));
    EXPECT_TRUE(ReadsExactly(empty, ReaderOf(languageLinks)));
    EXPECT_EQ(Written(clubLinks), empty);
    EXPECT_EQ(Written(nameLinks), empty);
    EXPECT_EQ(Written(languageLinks), empty);
    // An owning table takes over the links added to it, which is why the next test deletes none of
    // its own.
    EXPECT_TRUE(clubLinks.IsOwning());
}

TEST(LinkTables, LinkUpReportsEveryElement)
{
    Database database;
    ClubLinkTable links;
    links.Add(new ClubLink);
    links.Add(new ClubLink);
    CountingProgress progress;
    links.LinkUp(database, &progress);
    // One part of two steps is announced, then the value after each link: 1, 2.
    EXPECT_EQ(progress.partCounts, (std::vector<int32_t>{2}));
    EXPECT_EQ(progress.partValues, (std::vector<int32_t>{1, 2}));
    // Progress is optional, and linking a second time is allowed.
    links.LinkUp(database, nullptr);
    links.Clear();
    EXPECT_EQ(links.GetCount(), 0u);
}

TEST(LanguageIndexArray, EntriesResolveByUniqueId)
{
    Database database;
    Language* danish = AddLanguage(database, 8);
    // A count of one byte, then an ID and an offset of four bytes each: 8 at 100, 77 at 5 and -1
    // at 0. Only 8 is in the database.
    const std::vector<uint8_t> fixture = ByteBuilder().U8(3).I32(8).U32(100).I32(77).U32(5).I32(-1).U32(0).Get();
    LanguageIndexArray index;
    ASSERT_TRUE(ReadsExactly(fixture, ReaderOf(index)));
    ASSERT_EQ(index.GetCount(), 3u);
    EXPECT_EQ(index.GetAt(0)->GetOffset(), 100u);
    EXPECT_EQ(index.GetAt(0)->GetLanguage(), nullptr); // nothing followed before resolving
    EXPECT_EQ(Written(index), fixture);

    CountingProgress progress;
    index.ResolveLanguages(database, &progress);
    EXPECT_EQ(index.GetAt(0)->GetLanguage(), danish);
    // IDs without a language resolve to null, yet still count as steps in the progress below.
    EXPECT_EQ(index.GetAt(1)->GetLanguage(), nullptr);
    EXPECT_EQ(index.GetAt(2)->GetLanguage(), nullptr);
    EXPECT_EQ(progress.partCounts, (std::vector<int32_t>{3}));
    EXPECT_EQ(progress.partValues, (std::vector<int32_t>{1, 2, 3}));
    // An ID that names no language is kept and written back as read.
    EXPECT_EQ(Written(index), fixture);

    LanguageIndexArray truncated;
    EXPECT_TRUE(EveryTruncationFails(fixture, ReaderOf(truncated)));
}

TEST(LanguageIndexArray, EmptyIndexIsOneByte)
{
    LanguageIndexArray index;
    // The count here is a single byte, where the link tables above use four.
    ASSERT_TRUE(ReadsExactly({0}, ReaderOf(index)));
    EXPECT_EQ(Written(index), (std::vector<uint8_t>{0}));
}
