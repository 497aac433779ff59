/*
 * Checks that a list of stored objects reads and writes a count followed by its items, for several
 * count types and with or without a presence byte before each item. Blob is the stored object, and
 * its counter of living instances lets the tests see whether a list deleted, kept or leaked what
 * it held. The helpers turn a list into reader and writer callbacks, so one round-trip check
 * serves several list types. The later tests build byte streams by hand to cover absent slots, bad
 * counts, input that ends early, ownership and the largest list a count type can express.
 */
#include "core/DatabaseObjectArray.h"
#include "support/ByteBuilder.h"
#include "support/CountingProgress.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stored object of two bytes that counts how many of it are alive.
class Blob : public Streamable
{
public:
    Blob() { ++s_alive; }
    explicit Blob(int16_t value) : m_value(value) { ++s_alive; }
    ~Blob() override { --s_alive; }

    bool Read(BufferedDataInputStream& s) override { return s.ReadInt16(m_value); }
    bool Write(BufferedDataOutputStream& s) override { return s.WriteInt16(m_value); }
    int16_t Value() const { return m_value; }

    // Shared by the tests in this process and compared with absolute numbers, so a test that leaks
    // a Blob also upsets the expectations of tests that run after it.
    static int s_alive;

private:
    int16_t m_value = 0;
};
int Blob::s_alive = 0;

template <class List> std::vector<uint8_t> Written(List& list)
{
    return WriteBytes([&](BufferedDataOutputStream& s) { return list.Write(s); });
}

// The returned reader holds a reference to the list, so the list must outlive it. Repeated calls
// read into the same list.
template <class List> DataReader ReaderOf(List& list)
{
    return [&list](BufferedDataInputStream& s) { return list.Read(s); };
}

template <class List> void ExpectRoundTrip(const std::vector<uint8_t>& fixture, size_t items)
{
    List list;
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(ReadsExactly(fixture, ReaderOf(list)));
    EXPECT_EQ(list.GetCount(), items);
    EXPECT_EQ(Written(list), fixture);
    // The truncated inputs go into a list of their own, because reading appends and would disturb
    // the one checked above.
    List truncated;
    EXPECT_TRUE(EveryTruncationFails(fixture, ReaderOf(truncated)));
}

} // namespace

TEST(DatabaseObjectArray, EveryCountWidthReadsWhatItWrites)
{
    // A count byte of 2 and two 16-bit values make five bytes, which must come back unchanged.
    ExpectRoundTrip<DatabaseObjectArray<Blob, uint8_t, false>>(ByteBuilder().U8(2).I16(7).I16(-7).Get(), 2);
    ExpectRoundTrip<DatabaseObjectArray<Blob, int8_t, false>>(ByteBuilder().I8(1).I16(300).Get(), 1);
    ExpectRoundTrip<DatabaseObjectArray<Blob, uint16_t, false>>(ByteBuilder().U16(1).I16(1).Get(), 1);
    ExpectRoundTrip<DatabaseObjectArray<Blob, int32_t, false>>(ByteBuilder().I32(2).I16(1).I16(2).Get(), 2);
    ExpectRoundTrip<DatabaseObjectArray<Blob, uint32_t, false>>(ByteBuilder().U32(0).Get(), 0);
    // With the last template argument true, a presence byte stands before each item, so two items
    // take 1 + 2 * 3 = 7 bytes.
    ExpectRoundTrip<DatabaseObjectArray<Blob, uint8_t, true>>(
        ByteBuilder().U8(2).Bool(true).I16(5).Bool(true).I16(6).Get(), 2);
    // The lists of the helper are gone by now, so a remaining Blob would be one that a list read
    // but never deleted.
    EXPECT_EQ(Blob::s_alive, 0);
}

TEST(DatabaseObjectArray, AbsentSlotsAreDropped)
{
    DatabaseObjectArray<Blob, uint8_t, true> list;
    CountingProgress progress;
    // Three slots: present with 1, absent, present with 3. The absent slot has no value bytes
    // after its zero, and the presence byte 2 shows that a nonzero value other than 1 also means
    // present.
    MemoryDataInput in(ByteBuilder().U8(3).Bool(true).I16(1).U8(0).U8(2).I16(3).Get(), kTestDataVersion);
    ASSERT_TRUE(list.Read(in.Stream(), &progress));
    EXPECT_TRUE(ConsumedExactly(in.Stream()));
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(0)->Value(), 1);
    EXPECT_EQ(list.GetAt(1)->Value(), 3);
    EXPECT_EQ(progress.partCounts, (std::vector<int32_t>{3}));
    // Progress follows the slot number in the input, not the number of items kept, so the last
    // report is 3 although the list holds two. The absent second slot gives no report.
    EXPECT_EQ(progress.partValues, (std::vector<int32_t>{1, 3}));
    // Writing emits the number of kept items and a presence byte of 1 for each, so this output is
    // shorter than the input it came from.
    EXPECT_EQ(Written(list), ByteBuilder().U8(2).Bool(true).I16(1).Bool(true).I16(3).Get());
}

TEST(DatabaseObjectArray, WriteReportsProgress)
{
    DatabaseObjectArray<Blob, uint32_t, false> list;
    list.Add(new Blob(1));
    list.Add(new Blob(2));
    CountingProgress progress;
    WriteBytes([&](BufferedDataOutputStream& s) { return list.Write(s, &progress); });
    EXPECT_EQ(progress.partCounts, (std::vector<int32_t>{2}));
    EXPECT_EQ(progress.partValues, (std::vector<int32_t>{1, 2}));
}

TEST(DatabaseObjectArray, HostileCountsFailCleanly)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    {
        // A negative 8-bit count is a list of nothing, and what follows is
        // the next field.
        DatabaseObjectArray<Blob, int8_t, false> list;
        MemoryDataInput in(ByteBuilder().I8(-1).I16(1).Get(), kTestDataVersion);
        EXPECT_TRUE(list.Read(in.Stream()));
        EXPECT_EQ(list.GetCount(), 0u);
        int16_t next = 0;
        EXPECT_TRUE(in.Stream().ReadInt16(next));
        EXPECT_EQ(next, 1);
    }
    // For a 32-bit count a negative number is an error, unlike the 8-bit case above. INT32_MAX
    // with two items behind it has to fail when the input runs out.
    const Case signedCases[] = {
        {"negative", ByteBuilder().I32(-5).I16(1).Get()},
        {"beyond the input", ByteBuilder().I32(INT32_MAX).I16(1).I16(2).Get()},
    };
    for (const Case& c : signedCases) {
        DatabaseObjectArray<Blob, int32_t, false> list;
        MemoryDataInput in(c.bytes, kTestDataVersion);
        EXPECT_FALSE(list.Read(in.Stream())) << c.what;
    }
    {
        DatabaseObjectArray<Blob, uint32_t, true> list;
        // The largest unsigned count is followed by one present item and one absent slot. The read
        // fails at the missing third slot, and the item already read stays in the list.
        MemoryDataInput in(ByteBuilder().U32(0xFFFFFFFFu).Bool(true).I16(1).U8(0).Get(), kTestDataVersion);
        EXPECT_FALSE(list.Read(in.Stream()));
        EXPECT_EQ(list.GetCount(), 1u);
    }
    EXPECT_EQ(Blob::s_alive, 0);
}

TEST(DatabaseObjectArray, FailedItemIsDeletedAndEarlierOnesStay)
{
    DatabaseObjectArray<Blob, uint8_t, false> list;
    // The count promises three items, but the third has one byte where two are needed.
    MemoryDataInput in(ByteBuilder().U8(3).I16(1).I16(2).U8(9).Get(), kTestDataVersion);
    EXPECT_FALSE(list.Read(in.Stream()));
    EXPECT_EQ(list.GetCount(), 2u);
    // Two living Blobs for two entries prove that the half-read third was deleted and not just
    // left out of the list.
    EXPECT_EQ(Blob::s_alive, 2);
    list.DeleteAll();
    EXPECT_EQ(Blob::s_alive, 0);
}

TEST(DatabaseObjectArray, OwnershipDecidesWhatIsDeleted)
{
    // Lives on the stack, so a list that deleted it would corrupt memory; the lists that hold it
    // must be non-owning.
    Blob kept(4);
    {
        DatabaseObjectArray<Blob, uint8_t, false> notOwning(false);
        notOwning.Add(&kept);
        notOwning.DeleteAll();
        EXPECT_EQ(notOwning.GetCount(), 0u);
        notOwning.Add(&kept);
        notOwning.RemoveAt(0);
        // Added once more so that the destructor, too, runs with an entry it must not delete.
        notOwning.Add(&kept);
    }
    EXPECT_EQ(Blob::s_alive, 1);

    DatabaseObjectArray<Blob, uint8_t, false> owning;
    Blob* first = new Blob(1);
    Blob* second = new Blob(2);
    owning.Add(first);
    owning.Add(second);
    // Remove on an owning list deletes the object: of kept, first and second, two are left.
    owning.Remove(first);
    EXPECT_EQ(Blob::s_alive, 2);
    EXPECT_EQ(owning.GetAt(0), second);
    EXPECT_EQ(owning.GetAt(1), nullptr);
    // Detach takes the entry out without deleting it, which hands the object back to the test and
    // makes the delete below necessary.
    EXPECT_TRUE(owning.Detach(second));
    EXPECT_EQ(owning.GetCount(), 0u);
    delete second;
    EXPECT_FALSE(owning.Add(nullptr));
}

TEST(DatabaseObjectArray, CountWidthLimitsTheList)
{
    DatabaseObjectArray<Blob, uint8_t, false> list;
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(list.Add(new Blob));
    // A refused Add does not take ownership, so the caller still has to delete the object.
    Blob* extra = new Blob;
    EXPECT_FALSE(list.Add(extra));
    delete extra;
    // The list already holds as many items as a count byte can express, so even a valid one-item
    // input is refused and the list stays as it was.
    MemoryDataInput in(ByteBuilder().U8(1).I16(1).Get(), kTestDataVersion);
    EXPECT_FALSE(list.Read(in.Stream()));
    EXPECT_EQ(list.GetCount(), 255u);
    EXPECT_EQ(Written(list)[0], 255);

    DatabaseObjectArray<Blob, int8_t, false> signedList;
    for (int i = 0; i < 127; ++i)
        ASSERT_TRUE(signedList.Add(new Blob));
    Blob* over = new Blob;
    EXPECT_FALSE(signedList.Add(over));
    delete over;
}

TEST(DatabaseObjectArray, ReadingAppends)
{
    DatabaseObjectArray<Blob, uint8_t, true> list;
    const std::vector<uint8_t> fixture = ByteBuilder().U8(1).Bool(true).I16(8).Get();
    for (int pass = 0; pass < 2; ++pass) {
        MemoryDataInput in(fixture, kTestDataVersion);
        ASSERT_TRUE(list.Read(in.Stream()));
    }
    EXPECT_EQ(list.GetCount(), 2u);
}
