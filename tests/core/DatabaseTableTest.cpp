/*
 * Checks the record tables: their plain and indexed stream forms, the search by unique ID, and
 * adding, removing, sorting and renumbering. Helpers build the bytes of records and load them from
 * memory; the tests then compare positions, search results and the number of live records. A table
 * owns its records, so that number has to fall back once the table is cleared or destroyed. A load
 * leaves the map from ID to record unbuilt until the first search, which is why some tests change
 * the table before searching or search it from many threads.
 */
#include "core/ParallelFor.h"
#include "database/Database.h"
#include "support/ByteBuilder.h"
#include "support/CountingProgress.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>

namespace {

// One record of the plain form: kind byte, value, table index, unique ID.
ByteBuilder& PlainRecord(ByteBuilder& bytes, uint8_t kind, int32_t value, int32_t index, int32_t id)
{
    // A record takes 1 + 4 + 4 + 4 = 13 bytes. The builder is returned so that calls can be
    // chained.
    return bytes.U8(kind).I32(value).I32(index).I32(id);
}

// One record of the indexed form: the index in front of the plain form.
ByteBuilder& IndexedRecord(ByteBuilder& bytes, int32_t slot, uint8_t kind, int32_t value, int32_t index, int32_t id)
{
    // The slot and the index inside the record state the same position twice, and a load compares
    // them; tests pass different values to provoke a failure.
    return PlainRecord(bytes.I32(slot), kind, value, index, id);
}

// True only if the load succeeds and no bytes are left over. A load appends, so records already in
// the table stay in front.
template <class Table> bool LoadPlain(Table& table, const std::vector<uint8_t>& bytes, DatabaseProgress* progress = nullptr)
{
    MemoryDataInput in(bytes);
    return table.Load(in.Stream(), progress) && ConsumedExactly(in.Stream());
}

bool LoadIndexed(KindRecordTable& table, int32_t count, const std::vector<uint8_t>& bytes)
{
    // The indexed bytes carry no count, so the caller gives it; the last argument chooses the
    // indexed form.
    MemoryDataInput in(bytes);
    return table.LoadRecords(in.Stream(), count, nullptr, true) && ConsumedExactly(in.Stream());
}

// The table takes ownership, so the returned pointer is for comparing and must not be deleted. The
// ID is set before AddRecord, so that the table can enter the record under it.
TestRecord* Added(TestRecordTable& table, int32_t id)
{
    auto* record = new TestRecord;
    record->SetUniqueID(id);
    table.AddRecord(record);
    return record;
}

int ByUniqueId(const TestRecord* a, const TestRecord* b)
{
    // Compares rather than subtracts, since the difference of two distant IDs could overflow.
    return a->GetUniqueID() < b->GetUniqueID() ? -1 : (a->GetUniqueID() > b->GetUniqueID() ? 1 : 0);
}

} // namespace

TEST(DatabaseTable, EmptyTable)
{
    TestRecordTable table;
    EXPECT_EQ(table.GetTableType(), 42);
    EXPECT_EQ(table.FindByID(0), nullptr);
    // A position outside the array, negative or past the end, gives null.
    EXPECT_EQ(table.GetAt(0), nullptr);
    EXPECT_EQ(table.GetAt(-1), nullptr);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return table.Write(out); }),
              ByteBuilder().I32(0).Get());
    EXPECT_TRUE(LoadPlain(table, ByteBuilder().I32(0).Get()));
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_EQ(table.FindByID(-1), nullptr);
}

TEST(DatabaseTable, PlainFormReadsWhatItWrites)
{
    ByteBuilder bytes;
    bytes.I32(3);
    // The stored indices run 0, 1, 2 like the positions and the kinds are 0, so writing has to
    // give back exactly these bytes.
    PlainRecord(bytes, 0, 100, 0, 7);
    PlainRecord(bytes, 0, 200, 1, 8);
    PlainRecord(bytes, 0, 300, 2, 9);

    TestRecordTable table;
    ASSERT_TRUE(LoadPlain(table, bytes.Get()));
    ASSERT_EQ(table.GetCount(), 3u);
    EXPECT_EQ(table.GetAt(1)->m_value, 200);
    EXPECT_EQ(table.GetRecord(2), table.GetAt(2));
    EXPECT_EQ(table.FindByID(9), table.GetAt(2));
    EXPECT_EQ(table.FindRecordByID(7), table.GetAt(0));
    EXPECT_EQ(table.GetAt(3), nullptr);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return table.Write(out); }), bytes.Get());
}

TEST(DatabaseTable, PlainFormIgnoresTheKindByteAndWritesTheRecordsOwn)
{
    ByteBuilder withKinds;
    withKinds.I32(2);
    // A plain load accepts kinds 7 and 200 and does not keep them: the records are written with 0.
    PlainRecord(withKinds, 7, 1, 0, 1);
    PlainRecord(withKinds, 200, 2, 1, 2);
    ByteBuilder zeroKinds;
    zeroKinds.I32(2);
    PlainRecord(zeroKinds, 0, 1, 0, 1);
    PlainRecord(zeroKinds, 0, 2, 1, 2);

    TestRecordTable table;
    ASSERT_TRUE(LoadPlain(table, withKinds.Get()));
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return table.Write(out); }), zeroKinds.Get());
}

TEST(DatabaseTable, LoadReportsEachRecord)
{
    ByteBuilder bytes;
    bytes.I32(2);
    PlainRecord(bytes, 0, 1, 0, 1);
    PlainRecord(bytes, 0, 2, 1, 2);
    TestRecordTable table;
    CountingProgress progress;
    ASSERT_TRUE(LoadPlain(table, bytes.Get(), &progress));
    // The count is announced once for the whole table, then the running number follows after each
    // record. Saving reports in the same way.
    EXPECT_EQ(progress.partCounts, std::vector<int32_t>{2});
    EXPECT_EQ(progress.partValues, (std::vector<int32_t>{1, 2}));

    CountingProgress saved;
    WriteBytes([&](BufferedDataOutputStream& out) { return table.Save(out, &saved); });
    EXPECT_EQ(saved.partCounts, std::vector<int32_t>{2});
    EXPECT_EQ(saved.partValues, (std::vector<int32_t>{1, 2}));
}

TEST(DatabaseTable, HostileCountsFailWithoutAllocatingForThem)
{
    ByteBuilder oneRecord;
    PlainRecord(oneRecord, 0, 1, 0, 1);
    struct Case
    {
        const char* what;
        int32_t count;
    };
    const Case cases[] = {{"negative", -1}, {"most negative", INT32_MIN}, {"far beyond the input", INT32_MAX}};
    for (const Case& c : cases) {
        TestRecordTable table;
        // Compared with the number from before, so that records alive elsewhere do not matter.
        const int liveBefore = TestRecord::Live();
        // The input is 4 + 13 = 17 bytes, room for one record. A table that reserved by the count
        // alone would ask for INT32_MAX entries.
        EXPECT_FALSE(LoadPlain(table, ByteBuilder().I32(c.count).Append(oneRecord.Get()).Get())) << c.what;
        // The record that was there stays; nothing else was made.
        EXPECT_LE(table.GetCount(), 1u) << c.what;
        table.Clear();
        EXPECT_EQ(TestRecord::Live(), liveBefore) << c.what;

        KindRecordTable people;
        // The leading zero is the slot of the record and not a count; the count goes to
        // LoadRecords as an argument.
        MemoryDataInput in(ByteBuilder().I32(0).Append(oneRecord.Get()).Get());
        EXPECT_FALSE(people.LoadRecords(in.Stream(), c.count, nullptr, true)) << c.what;
    }
}

TEST(DatabaseTable, EveryTruncationFails)
{
    ByteBuilder bytes;
    bytes.I32(2);
    PlainRecord(bytes, 0, 1, 0, 1);
    PlainRecord(bytes, 0, 2, 1, 2);
    // Each cut gets a table of its own, so records read before one failure cannot affect the next
    // attempt.
    EXPECT_TRUE(EveryTruncationFails(bytes.Get(), [](BufferedDataInputStream& in) {
        TestRecordTable table;
        return table.Read(in);
    }));
}

TEST(DatabaseTable, AFailedBodyKeepsTheRecordsBeforeIt)
{
    ByteBuilder bytes;
    bytes.I32(3);
    PlainRecord(bytes, 0, 1, 0, 1);
    PlainRecord(bytes, 0, 2, 1, 2);
    bytes.U8(0).I32(3).I32(2); // the third body stops inside its trailer

    const int liveBefore = TestRecord::Live();
    TestRecordTable table;
    MemoryDataInput in(bytes.Get());
    EXPECT_FALSE(table.Load(in.Stream(), nullptr));
    EXPECT_EQ(table.GetCount(), 2u);
    // Two in the table and two alive: the third record, read halfway, has been deleted again.
    EXPECT_EQ(TestRecord::Live(), liveBefore + 2);
    EXPECT_EQ(table.FindByID(2), table.GetAt(1));
}

TEST(DatabaseTable, IndexedFormPlacesRecordsByIndex)
{
    ByteBuilder bytes;
    // The records arrive for slots 2, 0 and 1. Each value is 10 * (slot + 1), which lets the loop
    // below tell whether a record reached its place.
    IndexedRecord(bytes, 2, 1, 30, 2, 300);
    IndexedRecord(bytes, 0, 5, 10, 0, 100);
    IndexedRecord(bytes, 1, 3, 20, 1, 200);

    KindRecordTable table;
    ASSERT_TRUE(LoadIndexed(table, 3, bytes.Get()));
    ASSERT_EQ(table.GetCount(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetAt(i)->GetTableIndex(), i);
        EXPECT_EQ(table.GetAt(i)->m_value, 10 * (i + 1));
    }
    EXPECT_EQ(table.GetAt(0)->GetStreamKind(), 5);
    EXPECT_EQ(table.FindByID(300), table.GetAt(2));

    // Written in array order with each record's own index and kind.
    ByteBuilder written;
    IndexedRecord(written, 0, 5, 10, 0, 100);
    IndexedRecord(written, 1, 3, 20, 1, 200);
    IndexedRecord(written, 2, 1, 30, 2, 300);
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return table.SaveRecords(out, 3, nullptr, true); }),
              written.Get());
}

TEST(DatabaseTable, IndexedFormRefusesBadIndicesAndKinds)
{
    struct Case
    {
        const char* what;
        int32_t slot;
        uint8_t kind;
        int32_t storedIndex;
    };
    // Each row describes the second record; the first one is good and takes slot 0. The count is
    // 2, so slot 2 is the first one out of range. Kinds 1 and 5 load in the test above, so 0 and 6
    // lie just beyond them.
    const Case cases[] = {
        {"index differs from the stored one", 1, 1, 0},
        {"index equal to the count", 2, 1, 2},
        {"negative index", -1, 1, -1},
        {"the same index twice", 0, 1, 0},
        {"kind 0", 1, 0, 1},
        {"kind 6", 1, 6, 1},
    };
    for (const Case& c : cases) {
        ByteBuilder bytes;
        IndexedRecord(bytes, 0, 2, 1, 0, 10);
        IndexedRecord(bytes, c.slot, c.kind, 2, c.storedIndex, 20);
        const int liveBefore = TestRecord::Live();
        {
            KindRecordTable table;
            MemoryDataInput in(bytes.Get());
            EXPECT_FALSE(table.LoadRecords(in.Stream(), 2, nullptr, true)) << c.what;
            // Nothing in the map names a record that is gone.
            EXPECT_EQ(table.FindByID(10), table.GetAt(0)) << c.what;
            // It is left open whether the refused record stays in the table. If it can be found,
            // reading its value shows that it still exists.
            if (TestRecord* other = table.FindByID(20)) {
                EXPECT_EQ(other->m_value, 2) << c.what;
            }
        }
        // The table is destroyed by now, and neither the good record nor the refused one may
        // outlive it.
        EXPECT_EQ(TestRecord::Live(), liveBefore) << c.what;
    }
}

TEST(DatabaseTable, AFailedIndexCheckLeavesNoDanglingEntry)
{
    // The second record shares the first one's ID and fails its check.
    ByteBuilder bytes;
    IndexedRecord(bytes, 0, 2, 1, 0, 10);
    // Slot 1 with a stored index of 0 is what makes this record fail.
    IndexedRecord(bytes, 1, 2, 2, 0, 10);
    KindRecordTable table;
    MemoryDataInput in(bytes.Get());
    EXPECT_FALSE(table.LoadRecords(in.Stream(), 2, nullptr, true));
    TestRecord* found = table.FindByID(10);
    ASSERT_NE(found, nullptr);
    // The ID has to lead to the first record, with value 1, and not to the refused one that shared
    // it.
    EXPECT_EQ(found->m_value, 1);
}

TEST(DatabaseTable, SharedUniqueIds)
{
    ByteBuilder bytes;
    bytes.I32(2);
    PlainRecord(bytes, 0, 1, 0, 5);
    PlainRecord(bytes, 0, 2, 1, 5);
    for (int removed : {0, 1}) {
        TestRecordTable table;
        ASSERT_TRUE(LoadPlain(table, bytes.Get()));
        // Of two records with the same ID, the one that came later is found.
        EXPECT_EQ(table.FindByID(5), table.GetAt(1));
        // Fetched before the removal, because removing a record shifts the positions behind it.
        // With removed 0 or 1, 1 - removed is the other record.
        TestRecord* kept = table.GetAt(1 - removed);
        table.RemoveRecord(table.GetAt(removed));
        // The record left behind stays findable.
        EXPECT_EQ(table.FindByID(5), kept) << removed;
    }
    // The same through records added one by one, between others.
    for (int removed : {0, 2}) {
        TestRecordTable table;
        // Records 0 and 2 share ID 7, so 2 - removed is the one that stays; record 1 must not be
        // affected.
        TestRecord* records[3] = {Added(table, 7), Added(table, 8), Added(table, 7)};
        EXPECT_EQ(table.FindByID(7), records[2]);
        table.RemoveRecord(records[removed]);
        EXPECT_EQ(table.FindByID(7), records[2 - removed]) << removed;
        EXPECT_EQ(table.FindByID(8), records[1]);
    }
}

TEST(DatabaseTable, LoadedRecordsAreFoundByIdInArrivalOrder)
{
    // Indexed: the record that arrives later holds a shared ID, wherever
    // its index places it.
    ByteBuilder indexed;
    // Slot 1 arrives first and slot 0 second. A map filled in array order would end with the
    // record at position 1, while the later arrival is at 0.
    IndexedRecord(indexed, 1, 2, 1, 1, 10);
    IndexedRecord(indexed, 0, 2, 2, 0, 10);
    KindRecordTable kinds;
    ASSERT_TRUE(LoadIndexed(kinds, 2, indexed.Get()));
    EXPECT_EQ(kinds.FindByID(10), kinds.GetAt(0));

    // Many records, appended to a table that already holds some: every one
    // is found under its ID, and the earlier ones still are.
    constexpr int32_t kCount = 1000;
    ByteBuilder plain;
    plain.I32(kCount);
    // The IDs go up from 1000 in steps of 7, so 1001, searched for at the end, belongs to no
    // record.
    for (int32_t i = 0; i < kCount; ++i)
        PlainRecord(plain, 0, i, i, 1000 + 7 * i);
    TestRecordTable table;
    TestRecord* early = Added(table, 3);
    // The early record keeps position 0, which puts loaded record i at position i + 1.
    ASSERT_TRUE(LoadPlain(table, plain.Get()));
    ASSERT_EQ(table.GetCount(), static_cast<uint32_t>(kCount + 1));
    EXPECT_EQ(table.FindByID(3), early);
    for (int32_t i = 0; i < kCount; ++i)
        ASSERT_EQ(table.FindByID(1000 + 7 * i), table.GetAt(i + 1)) << i;
    EXPECT_EQ(table.FindByID(1001), nullptr);
}

// Loaded records are entered by ID only when first searched for; whatever
// happens to the table before that, the record entered last holds a shared ID.
TEST(DatabaseTable, SharedIdsOfLoadedRecordsSurviveChangesBeforeTheFirstSearch)
{
    ByteBuilder bytes;
    bytes.I32(3);
    PlainRecord(bytes, 0, 1, 0, 5);
    PlainRecord(bytes, 0, 2, 1, 5);
    PlainRecord(bytes, 0, 3, 2, 6);
    const auto byValueDescending = [](const TestRecord* a, const TestRecord* b) {
        return a->m_value > b->m_value ? -1 : (a->m_value < b->m_value ? 1 : 0);
    };
    {
        TestRecordTable table;
        ASSERT_TRUE(LoadPlain(table, bytes.Get()));
        // The later of the two records with ID 5. GetAt goes by position, so no search has
        // happened when Sort runs.
        TestRecord* later = table.GetAt(1);
        // Descending values put the records in the order 3, 2, 1. The later arrival now stands
        // before the earlier one and still has to be the one found.
        table.Sort(byValueDescending, true, nullptr);
        ASSERT_EQ(table.GetAt(0)->m_value, 3);
        EXPECT_EQ(table.FindByID(5), later);
    }
    {
        TestRecordTable table;
        ASSERT_TRUE(LoadPlain(table, bytes.Get()));
        // Three records have ID 5 now, and the one added after the load came last.
        TestRecord* added = Added(table, 5);
        // Position 2 is the loaded record with ID 6; the added one stands at 3.
        table.RemoveRecord(table.GetAt(2));
        EXPECT_EQ(table.FindByID(5), added);
        EXPECT_EQ(table.FindByID(6), nullptr);
        table.RemoveRecord(added);
        // With the added record gone, the ID falls back to the later of the two loaded ones.
        EXPECT_EQ(table.FindByID(5), table.GetAt(1));
    }
    {
        // Loaded twice: the second load's records come after the first's.
        TestRecordTable table;
        ASSERT_TRUE(LoadPlain(table, bytes.Get()));
        ASSERT_TRUE(LoadPlain(table, bytes.Get()));
        // The second load fills positions 3 to 5 with IDs 5, 5 and 6, so position 4 is the last
        // arrival with ID 5.
        EXPECT_EQ(table.FindByID(5), table.GetAt(4));
        EXPECT_EQ(table.FindByID(6), table.GetAt(5));
    }
}

TEST(DatabaseTable, AddRecord)
{
    TestRecordTable table;
    TestRecord* record = Added(table, 12);
    EXPECT_EQ(table.FindByID(12), record);
    EXPECT_EQ(table.GetAt(0), record);
    // Adding does not number a record; the index stays -1 until SetIndices or a renumbering sort
    // sets it.
    EXPECT_EQ(record->GetTableIndex(), -1);

    // Null or a record already held changes nothing.
    table.AddRecord(nullptr);
    table.AddRecord(record);
    EXPECT_EQ(table.GetCount(), 1u);

    // Nor does a record another table owns: it would be deleted twice.
    TestRecordTable other;
    other.AddRecord(record);
    EXPECT_EQ(other.GetCount(), 0u);
    EXPECT_EQ(other.FindByID(12), nullptr);
}

TEST(DatabaseTable, RemoveRecord)
{
    const int liveBefore = TestRecord::Live();
    TestRecordTable table;
    TestRecord* records[5];
    for (int i = 0; i < 5; ++i)
        records[i] = Added(table, 100 + i);
    // Numbers the records 0 to 4, so that an outdated index can be seen after the removal.
    table.SetIndices(nullptr);

    table.RemoveRecord(nullptr);
    // Has the ID of a record in the table but was never added. Removal has to go by the object and
    // not by the ID, and this one lives on the stack, so the table must not delete it.
    TestRecord stranger;
    stranger.SetUniqueID(101);
    table.RemoveRecord(&stranger);
    EXPECT_EQ(table.GetCount(), 5u);
    EXPECT_EQ(table.FindByID(101), records[1]);

    table.RemoveRecord(records[2]);
    EXPECT_EQ(table.GetCount(), 4u);
    EXPECT_EQ(table.GetAt(2), records[3]);
    // The array closes up at once, but the indices are not renewed: this record is at position 2
    // and says 3 until SetIndices runs again.
    EXPECT_EQ(records[3]->GetTableIndex(), 3);
    EXPECT_EQ(table.FindByID(102), nullptr);
    // One for the stranger and four for the records left.
    EXPECT_EQ(TestRecord::Live(), liveBefore + 1 + 4);

    table.SetIndices(nullptr);
    EXPECT_EQ(records[3]->GetTableIndex(), 2);
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_EQ(table.FindByID(100), nullptr);
    EXPECT_EQ(TestRecord::Live(), liveBefore + 1);
}

TEST(DatabaseTable, SetIndicesSortAndResolveReportProgress)
{
    TestRecordTable table;
    for (int32_t id : {30, 10, 20})
        Added(table, id);

    CountingProgress renumbered;
    // The true asks for renumbering after the sort. In order, position i holds the ID 10 * (i +
    // 1).
    table.Sort(ByUniqueId, true, &renumbered);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetAt(i)->GetUniqueID(), 10 * (i + 1));
        EXPECT_EQ(table.GetAt(i)->GetTableIndex(), i);
    }
    EXPECT_EQ(renumbered.partCounts, std::vector<int32_t>{3});
    EXPECT_EQ(renumbered.partSteps, 3);

    TestRecord* last = table.GetAt(2);
    // A marker: the next sort gets false and has to leave the index alone while it moves the
    // record from the end to the front.
    last->SetTableIndex(-1);
    // ByUniqueId gives -1, 0 or 1, so the minus sign just reverses the order.
    table.Sort([](const TestRecord* a, const TestRecord* b) { return -ByUniqueId(a, b); }, false, nullptr);
    EXPECT_EQ(table.GetAt(0), last);
    EXPECT_EQ(last->GetTableIndex(), -1);

    Database database;
    CountingProgress resolved;
    table.ResolvePointers(database, &resolved);
    EXPECT_EQ(resolved.partValues, (std::vector<int32_t>{1, 2, 3}));
    // Each record was linked exactly once, in step with the three reports above.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(table.GetAt(i)->m_linkUps, 1);
}

TEST(DatabaseTable, SavingFailsForMissingRecords)
{
    TestRecordTable table;
    Added(table, 1);
    bool ok = true;
    WriteBytes([&](BufferedDataOutputStream& out) {
        // Two records are asked for and the table has one. The result is kept in ok, because the
        // lambda returns true in either case.
        ok = table.SaveRecords(out, 2, nullptr, false);
        return true;
    });
    EXPECT_FALSE(ok);
}

// The people link up on every core, each thread searching tables by ID
// whose maps the load left unbuilt: the first search builds the map once
// and every search finds its record.
TEST(DatabaseTable, AFreshlyLoadedTableIsSearchedByIdOnEveryCoreAtOnce)
{
    constexpr int32_t kCount = 20000;
    ByteBuilder plain;
    plain.I32(kCount);
    for (int32_t i = 0; i < kCount; ++i)
        PlainRecord(plain, 0, i, i, 5 + 3 * i);
    TestRecordTable table;
    // LoadPlain does not search by ID, so the threads below make the first search and meet the
    // unbuilt map together.
    ASSERT_TRUE(LoadPlain(table, plain.Get()));
    // Atomic, because several threads count at the same time. The hits are compared once, after
    // the loop.
    std::atomic<int32_t> found{0};
    vex::ParallelFor(
        kCount, 16,
        [&](size_t i) {
            const int32_t at = static_cast<int32_t>(i);
            // Record i has the ID 5 + 3 * i and position i, so ID 35 has to lead to position 10.
            if (table.FindByID(5 + 3 * at) == table.GetAt(at))
                ++found;
        },
        nullptr);
    // A smaller number would mean that some search missed its record, for instance in a map still
    // being filled.
    EXPECT_EQ(found.load(), kCount);
}
