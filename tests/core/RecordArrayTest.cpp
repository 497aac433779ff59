/*
 * Checks that record lists keep their contents and order through writing, reading, resolving and
 * editing, using byte streams held in memory. A list read from bytes holds plain numbers until
 * LinkUp trades them for pointers found in a table, and an unresolved list writes those numbers
 * back. The aliases differ in the width of the leading count and in whether entries are indices or
 * unique IDs. ItemTable owns the records and the lists point into it, so each test declares its
 * table before the lists that use it.
 */
#include "core/DBRecordArray.h"
#include "core/DatabaseRecord.h"
#include "core/DatabaseRecordArray.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Item : public DatabaseRecord
{
public:
    Item(int32_t index, int32_t id)
    {
        SetTableIndex(index);
        SetUniqueID(id);
    }
};

// Just what resolving asks of a table: records by position and by ID.
class ItemTable
{
public:
    // IDs start at 1000 while positions start at 0, so in these small tables an index can't pass
    // for an ID: the record at position 4 has ID 1004.
    explicit ItemTable(int count)
    {
        for (int i = 0; i < count; ++i)
            m_items.push_back(std::make_unique<Item>(i, 1000 + i));
    }
    Item* GetAt(int32_t index) const
    {
        return index >= 0 && index < static_cast<int32_t>(m_items.size()) ? m_items[index].get() : nullptr;
    }
    // An ID below 1000 gives a negative position and one past the end is too large, so GetAt's
    // range check turns both into null.
    Item* FindByID(int32_t id) const { return GetAt(id - 1000); }

private:
    std::vector<std::unique_ptr<Item>> m_items;
};

using ByteIndexList = DatabaseRecordArray<Item, unsigned char, false>;
using ByteIdList = DatabaseRecordArray<Item, unsigned char, true>;
using ShortIndexList = DatabaseRecordArray<Item, unsigned short, false>;
using SignedIndexList = DatabaseRecordArray<Item, int, false>;
using WideIndexList = DatabaseRecordArray<Item, unsigned int, false>;

template <class List> std::vector<uint8_t> Written(List& list)
{
    return WriteBytes([&](BufferedDataOutputStream& s) { return list.Write(s); });
}

// The reader holds the list by reference, so the list must outlive it, and repeated calls read
// into the same list.
template <class List> DataReader ReaderOf(List& list)
{
    return [&list](BufferedDataInputStream& s) { return list.Read(s); };
}

} // namespace

TEST(DatabaseRecordArray, WritesIndicesWithANullEntry)
{
    ItemTable table(10);
    ByteIndexList list;
    ASSERT_TRUE(list.Add(table.GetAt(4)));
    ASSERT_TRUE(list.Add(table.GetAt(9)));
    ASSERT_TRUE(list.Add(nullptr));
    // One count byte comes first, then four bytes per entry with the lowest byte first. The null
    // entry is written as -1, hence four 0xFF bytes, and still counts towards the 3.
    EXPECT_EQ(Written(list), (std::vector<uint8_t>{0x03, 0x04, 0, 0, 0, 0x09, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    ByteIdList byId;
    ASSERT_TRUE(byId.Add(table.GetAt(4)));
    ASSERT_TRUE(byId.Add(nullptr));
    EXPECT_EQ(Written(byId), ByteBuilder().U8(2).I32(1004).I32(-1).Get());
}

TEST(DatabaseRecordArray, EveryCountWidthReadsWhatItWrites)
{
    // The outer position selects the count type: 0 is a byte, 1 an unsigned short, 2 an int and 3
    // an unsigned int. The entries stay four bytes wide in each case.
    const std::vector<std::vector<uint8_t>> fixtures[] = {
        {ByteBuilder().U8(2).I32(3).I32(-1).Get(), ByteBuilder().U8(0).Get()},
        {ByteBuilder().U16(2).I32(3).I32(77).Get()},
        {ByteBuilder().I32(1).I32(5).Get()},
        {ByteBuilder().U32(3).I32(0).I32(0).I32(-1).Get()},
    };
    // Unresolved entries are written back as they were read.
    for (const auto& fixture : fixtures[0]) {
        ByteIndexList list;
        ASSERT_TRUE(ReadsExactly(fixture, ReaderOf(list)));
        EXPECT_EQ(Written(list), fixture);
    }
    ShortIndexList shortList;
    ASSERT_TRUE(ReadsExactly(fixtures[1][0], ReaderOf(shortList)));
    EXPECT_EQ(Written(shortList), fixtures[1][0]);
    SignedIndexList signedList;
    ASSERT_TRUE(ReadsExactly(fixtures[2][0], ReaderOf(signedList)));
    EXPECT_EQ(Written(signedList), fixtures[2][0]);
    WideIndexList wideList;
    ASSERT_TRUE(ReadsExactly(fixtures[3][0], ReaderOf(wideList)));
    EXPECT_EQ(Written(wideList), fixtures[3][0]);

    ByteIndexList truncated;
    EXPECT_TRUE(EveryTruncationFails(fixtures[0][0], ReaderOf(truncated)));
    WideIndexList wideTruncated;
    EXPECT_TRUE(EveryTruncationFails(fixtures[3][0], ReaderOf(wideTruncated)));
}

TEST(DatabaseRecordArray, HostileCountsFailCleanly)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // A signed count can be negative, which has to fail rather than pass as an empty list.
    // INT32_MAX is a valid positive number, but with two entries behind it the read must fail when
    // the input runs out.
    const Case signedCases[] = {
        {"negative count", ByteBuilder().I32(-1).I32(0).Get()},
        {"most negative count", ByteBuilder().I32(INT32_MIN).Get()},
        {"count beyond the input", ByteBuilder().I32(INT32_MAX).I32(0).I32(1).Get()},
    };
    for (const Case& c : signedCases) {
        SignedIndexList list;
        MemoryDataInput in(c.bytes, kTestDataVersion);
        EXPECT_FALSE(list.Read(in.Stream())) << c.what;
    }
    WideIndexList wide;
    // 0xFFFFFFFF would be -1 in a signed count; here it is a huge positive one, so reading starts
    // and fails at the third entry. The two entries already read stay in the list.
    MemoryDataInput in(ByteBuilder().U32(0xFFFFFFFFu).I32(0).I32(1).Get(), kTestDataVersion);
    EXPECT_FALSE(wide.Read(in.Stream()));
    EXPECT_EQ(wide.GetCount(), 2u);
}

TEST(DatabaseRecordArray, ResolvingByIndexAndById)
{
    ItemTable table(5);
    ByteIndexList byIndex;
    // With five records, index 4 is the last valid one and 5 the first beyond the table.
    ASSERT_TRUE(ReadsExactly(ByteBuilder().U8(4).I32(2).I32(-1).I32(5).I32(4).Get(), ReaderOf(byIndex)));
    EXPECT_EQ(byIndex.GetAt(0), nullptr); // nothing is followed before resolving
    byIndex.LinkUp(table);
    ASSERT_EQ(byIndex.GetCount(), 4u);
    EXPECT_EQ(byIndex.GetAt(0), table.GetAt(2));
    EXPECT_EQ(byIndex.GetAt(1), nullptr);
    EXPECT_EQ(byIndex.GetAt(2), nullptr); // beyond the table
    EXPECT_EQ(byIndex.GetAt(3), table.GetAt(4));
    // Resolving loses a number that found no record: the 5 became null and is now written as -1,
    // unlike in a list that was never resolved.
    EXPECT_EQ(Written(byIndex), ByteBuilder().U8(4).I32(2).I32(-1).I32(-1).I32(4).Get());

    ByteIdList byId;
    // 3 is a valid position in this table but not an ID in it, so it would find a record if the
    // list resolved by index.
    ASSERT_TRUE(ReadsExactly(ByteBuilder().U8(2).I32(1003).I32(3).Get(), ReaderOf(byId)));
    byId.LinkUp(table);
    EXPECT_EQ(byId.GetAt(0), table.GetAt(3));
    EXPECT_EQ(byId.GetAt(1), nullptr);
    EXPECT_EQ(Written(byId), ByteBuilder().U8(2).I32(1003).I32(-1).Get());
}

TEST(DatabaseRecordArray, AddRemoveAndLookup)
{
    ItemTable table(3);
    ByteIndexList list;
    EXPECT_TRUE(list.Add(table.GetAt(0)));
    EXPECT_TRUE(list.Add(table.GetAt(1)));
    // Passing true refuses a record that is already in the list. Without it the same record is
    // appended again, which leaves records 0, 1, 0 two lines below.
    EXPECT_FALSE(list.Add(table.GetAt(0), true));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_TRUE(list.Add(table.GetAt(0)));
    EXPECT_EQ(list.Index(table.GetAt(1)), 1);
    EXPECT_EQ(list.Index(table.GetAt(2)), -1);
    // Just the first match goes, so 0, 1, 0 becomes 1, 0.
    list.Remove(table.GetAt(0));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(0), table.GetAt(1));
    EXPECT_EQ(list.GetAt(1), table.GetAt(0));
    list.Remove(table.GetAt(2));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(2), nullptr);
    // A byte-counted list takes the index as a byte.
    EXPECT_EQ(list.GetAt(257), table.GetAt(0));
}

TEST(DatabaseRecordArray, CountWidthLimitsTheList)
{
    ItemTable table(1);
    ByteIndexList list;
    // 255 is the largest number a count byte can hold; a 256th entry would wrap the written count
    // to 0.
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(list.Add(table.GetAt(0)));
    EXPECT_FALSE(list.Add(table.GetAt(0)));
    EXPECT_EQ(list.GetCount(), 255u);
    EXPECT_EQ(Written(list)[0], 255);

    // Reading appends, so a second list read into it must fit as well.
    MemoryDataInput in(ByteBuilder().U8(1).I32(0).Get(), kTestDataVersion);
    EXPECT_FALSE(list.Read(in.Stream()));
    EXPECT_EQ(list.GetCount(), 255u);

    ShortIndexList shortList;
    // Null entries use up the count as well, up to the 65535 that an unsigned short can hold.
    for (int i = 0; i < 65535; ++i)
        ASSERT_TRUE(shortList.Add(nullptr));
    EXPECT_FALSE(shortList.Add(nullptr));
}

TEST(DBRecordArray, AssignmentKeepsDuplicatesAndSelfAssignmentChangesNothing)
{
    ItemTable table(3);
    DBRecordArray source;
    source.Add(table.GetAt(2));
    source.Add(table.GetAt(0));
    source.Add(table.GetAt(2));

    DBRecordArray target;
    // This entry must be gone after the assignment, which replaces the contents: the count is 3,
    // not 4.
    target.Add(table.GetAt(1));
    target = source;
    ASSERT_EQ(target.GetCount(), 3u);
    EXPECT_EQ(target.GetAt(0), table.GetAt(2));
    EXPECT_EQ(target.GetAt(2), table.GetAt(2));

    // Self-assignment through a reference avoids a compiler warning. A list that cleared itself
    // before copying would end up empty here.
    DBRecordArray& alias = target;
    target = alias;
    EXPECT_EQ(target.GetCount(), 3u);
    EXPECT_EQ(target.GetAt(1), table.GetAt(0));

    const DBRecordArray copy(target);
    EXPECT_EQ(copy.GetCount(), 3u);
}

TEST(DBRecordArray, SortByThreeWayComparison)
{
    ItemTable table(4);
    DBRecordArray list;
    for (int i : {3, 1, 2, 1, 0})
        list.Add(table.GetAt(i));
    // Comparing gives the sign directly, where subtracting two IDs could overflow. Equal records
    // return 0 and both stay, so ID 1001 appears twice in the result.
    list.Sort([](const DatabaseRecord* a, const DatabaseRecord* b) {
        return a->GetUniqueID() < b->GetUniqueID() ? -1 : (a->GetUniqueID() > b->GetUniqueID() ? 1 : 0);
    });
    std::vector<int32_t> ids;
    for (size_t i = 0; i < list.GetCount(); ++i)
        ids.push_back(list.GetAt(i)->GetUniqueID());
    EXPECT_EQ(ids, (std::vector<int32_t>{1000, 1001, 1001, 1002, 1003}));
}
