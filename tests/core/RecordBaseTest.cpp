/*
 * Pins down what a record gets from its base class: its table index and unique ID on file, the
 * process-wide ID counter, properties, section lookup and default answers. It also covers
 * RecordRef, a pointer-sized slot that holds a number read from file until a table resolves it.
 * Reading a record pushes the counter past the ID it read, and CreateNew then takes the next free
 * one. Because tests in one process share that counter, those that depend on it set it first.
 */
#include "core/DBSectionArray.h"
#include "core/DatabaseRecord.h"
#include "core/RecordRef.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr uint32_t kName = vex::FourCC("name");
constexpr uint32_t kUnid = vex::FourCC("unid");

// Reads the 8-byte trailer of a record with the given unique ID.
bool ReadTrailer(DatabaseRecord& record, int32_t index, int32_t id)
{
    MemoryDataInput in(ByteBuilder().I32(index).I32(id).Get());
    // The qualified call skips TestRecord's own Read, which expects a leading number before these
    // eight bytes.
    return record.DatabaseRecord::Read(in.Stream()) && ConsumedExactly(in.Stream());
}

// A record with fixed sections, one of them only inside a nested group.
class SectionedRecord : public TestRecord
{
public:
    // The list has three top-level entries, the second being the group itself. The "nest" section
    // can be reached only by stepping into that group.
    bool GetSections(DBSectionArray& sections) const override
    {
        sections.Add(new DatabaseRecordSection("Details", vex::FourCC("dtls"), vex::FourCC("imgd")));
        auto* group = new DBSectionArray(nullptr);
        group->Add(new DatabaseRecordSection("Nested", vex::FourCC("nest"), vex::FourCC("imgn")));
        sections.Add(group);
        sections.Add(new DatabaseRecordSection("History", vex::FourCC("hist"), vex::FourCC("imgh")));
        return true;
    }
    uint32_t GetDefaultSection() const override { return vex::FourCC("dtls"); }
};

} // namespace

TEST(RecordBase, UniqueIdCounter)
{
    struct Case
    {
        const char* what;
        int64_t counterBefore;
        int32_t idRead;
        int64_t counterAfter;
    };
    // The counter ends at the larger of its old value and the ID plus one: 10 and 41 give 42, 100
    // and 41 give 100, and 0 and -5 give 0. It is 64 bits wide, so INT32_MAX plus one still fits.
    const Case cases[] = {
        {"an ID at the counter raises it past the ID", 0, 41, 42},
        {"an ID above the counter raises it", 10, 41, 42},
        {"an ID below the counter leaves it", 100, 41, 100},
        {"a negative ID leaves it", 0, -5, 0},
        {"the largest ID does not wrap it", 5, INT32_MAX, int64_t(INT32_MAX) + 1},
    };
    // The counter is the process's: later tests in this process create records.
    const int64_t counter = DatabaseRecord::GetNextUniqueID();
    for (const Case& c : cases) {
        DatabaseRecord::SetNextUniqueID(c.counterBefore);
        TestRecord record;
        EXPECT_TRUE(ReadTrailer(record, 3, c.idRead)) << c.what;
        EXPECT_EQ(record.GetUniqueID(), c.idRead) << c.what;
        EXPECT_EQ(record.GetTableIndex(), 3) << c.what;
        EXPECT_EQ(DatabaseRecord::GetNextUniqueID(), c.counterAfter) << c.what;
    }
    // The loop uses EXPECT checks, which don't return on failure, so this restore is reached even
    // when a case fails.
    DatabaseRecord::SetNextUniqueID(counter);
}

TEST(RecordBase, CreateNewTakesTheCounterShared)
{
    DatabaseRecord::SetNextUniqueID(0);
    TestRecord read;
    ASSERT_TRUE(ReadTrailer(read, 0, 41));
    TestRecord first;
    // A record being created belongs to no table yet, so CreateNew must reset this index to -1.
    first.SetTableIndex(7);
    ASSERT_TRUE(first.CreateNew());
    EXPECT_EQ(first.GetUniqueID(), 42);
    EXPECT_EQ(first.GetTableIndex(), -1);
    // A different record class draws from the same counter and gets 43. Separate counters per
    // class would let two records share an ID.
    KindRecord otherKind(2);
    ASSERT_TRUE(otherKind.CreateNew());
    EXPECT_EQ(otherKind.GetUniqueID(), 43);
    EXPECT_EQ(DatabaseRecord::GetNextUniqueID(), 44);
}

TEST(RecordBase, CreateNewRefusesOnceEveryIdIsSpent)
{
    DatabaseRecord::SetNextUniqueID(0);
    TestRecord read;
    // Reading the largest 32-bit ID moves the counter to 2147483648, which no 32-bit ID can hold.
    ASSERT_TRUE(ReadTrailer(read, 0, INT32_MAX));
    TestRecord created;
    EXPECT_FALSE(created.CreateNew());
    // A refused record keeps the unset ID -1, and the counter stays where it was instead of
    // wrapping to IDs already in use.
    EXPECT_EQ(created.GetUniqueID(), -1);
    EXPECT_EQ(DatabaseRecord::GetNextUniqueID(), int64_t(INT32_MAX) + 1);
    // With the counter left at its limit, a later CreateNew in this process would fail.
    DatabaseRecord::SetNextUniqueID(0);
}

TEST(RecordBase, TrailerOnFile)
{
    TestRecord record(0x01020304);
    record.SetTableIndex(4);
    record.SetUniqueID(9);
    // The record's own number comes first, then the table index and the unique ID, twelve bytes
    // together.
    const auto bytes = ByteBuilder().I32(0x01020304).I32(4).I32(9).Get();
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return record.Write(out); }), bytes);
    EXPECT_TRUE(EveryTruncationFails(bytes, [](BufferedDataInputStream& in) {
        // A new record for each attempt keeps values from one shortened read out of the next.
        TestRecord copy;
        return copy.Read(in);
    }));
}

TEST(RecordBase, ReferenceWriters)
{
    TestRecord record;
    record.SetTableIndex(4);
    record.SetUniqueID(0x0A0B0C0D);
    struct Case
    {
        const char* what;
        // Both writers have the same signature, so one loop can drive index and ID cases alike.
        bool (*writer)(BufferedDataOutputStream&, const DatabaseRecord*);
        const DatabaseRecord* target;
        std::vector<uint8_t> bytes;
    };
    // Null is written as -1 in either form. The ID 0x0A0B0C0D appears lowest byte first, which
    // shows the byte order on file.
    const Case cases[] = {
        {"index of null", WriteRecordIndex, nullptr, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"unique ID of null", WriteRecordUniqueId, nullptr, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"index", WriteRecordIndex, &record, {4, 0, 0, 0}},
        {"unique ID", WriteRecordUniqueId, &record, {0x0D, 0x0C, 0x0B, 0x0A}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return c.writer(out, c.target); }), c.bytes)
            << c.what;
}

TEST(RecordBase, NameAndUniqueIdProperties)
{
    struct Case
    {
        const char* what;
        bool hasName;
        const char* name;
        const char* expected;
    };
    // An empty name counts as no name, and when m_hasName is false the stored text is ignored;
    // both give the fallback.
    const Case cases[] = {
        {"a name", true, "Ann", "Ann"},
        {"an empty name", true, "", "No Name"},
        {"no name", false, "Ignored", "No Name"},
    };
    for (const Case& c : cases) {
        TestRecord record;
        record.m_hasName = c.hasName;
        record.m_name = c.name;
        PropertyValue value;
        EXPECT_TRUE(record.GetProperty(kName, value)) << c.what;
        EXPECT_TRUE(value.IsString()) << c.what;
        EXPECT_EQ(value.GetString(), c.expected) << c.what;
    }

    TestRecord record;
    record.SetUniqueID(77);
    PropertyValue value;
    ASSERT_TRUE(record.GetProperty(kUnid, value));
    EXPECT_TRUE(value.IsInt());
    EXPECT_EQ(value.GetInt(), 77);

    // An unknown code returns false and must not write to the output, so a caller's earlier value
    // survives.
    PropertyValue untouched = PropertyValue::FromInt(5);
    EXPECT_FALSE(record.GetProperty(vex::FourCC("abcd"), untouched));
    EXPECT_EQ(untouched.GetInt(), 5);
}

TEST(RecordBase, PropertyWithoutAccents)
{
    TestRecord record;
    record.m_hasName = true;
    // FromUTF8 states the encoding; building the string straight from the literal would depend on
    // the current locale.
    record.m_name = wxString::FromUTF8("Zoë Ångström");
    PropertyValue value;
    ASSERT_TRUE(record.GetPropertyWithoutAccents(kName, value));
    EXPECT_EQ(value.GetString(), "Zoe Angstrom");

    record.SetUniqueID(3);
    // The value still holds the text from above and must be replaced by the integer. Properties
    // that aren't text come through unchanged.
    ASSERT_TRUE(record.GetPropertyWithoutAccents(kUnid, value));
    EXPECT_EQ(value.GetInt(), 3);
    EXPECT_FALSE(record.GetPropertyWithoutAccents(vex::FourCC("abcd"), value));
}

TEST(RecordBase, BaseAnswers)
{
    TestRecord record;
    // Calls through the base reference still reach overrides, so these answers also depend on
    // TestRecord leaving them alone.
    const DatabaseRecord& base = record;
    EXPECT_EQ(base.GetStreamKind(), 0);
    EXPECT_EQ(base.GetRecordType(), 0);
    EXPECT_FALSE(base.MatchesName("a"));
    EXPECT_TRUE(base.CanRemoveBookmark());
    EXPECT_EQ(base.GetDeleteRule(), 0);
    EXPECT_EQ(base.GetImageCode(), vex::kNullCode);
    EXPECT_EQ(base.GetDefaultSection(), vex::kNullCode);
    EXPECT_TRUE(base.CanBookmark());
    EXPECT_EQ(record.GetOwner(), &record);
    // -1 means not set for both numbers, the same value that is written for a null reference.
    EXPECT_EQ(base.GetTableIndex(), -1);
    EXPECT_EQ(base.GetUniqueID(), -1);
}

TEST(RecordBase, CurrentSectionFallsBackToTheDefault)
{
    SectionedRecord record;
    EXPECT_EQ(record.GetCurrentSection(), vex::FourCC("dtls"));
    record.SetCurrentSection(vex::FourCC("hist"));
    EXPECT_EQ(record.GetCurrentSection(), vex::FourCC("hist"));
    // The null code stands for no choice made, so setting it brings the default back rather than
    // selecting an empty section.
    record.SetCurrentSection(vex::kNullCode);
    EXPECT_EQ(record.GetCurrentSection(), vex::FourCC("dtls"));
}

TEST(RecordBase, SectionTitlesComeFromTheTopLevelOnly)
{
    SectionedRecord record;
    wxString title = "untouched";
    EXPECT_TRUE(record.GetSectionTitle(vex::FourCC("hist"), title));
    EXPECT_EQ(title, "History");
    title = "untouched";
    // "nest" does exist in the record, but inside the group, where the title lookup doesn't go. A
    // failed lookup leaves the title as it was.
    EXPECT_FALSE(record.GetSectionTitle(vex::FourCC("nest"), title));
    EXPECT_FALSE(record.GetSectionTitle(vex::kNullCode, title));
    EXPECT_EQ(title, "untouched");

    TestRecord without;
    EXPECT_FALSE(without.GetSectionTitle(vex::FourCC("hist"), title));
}

TEST(RecordBase, PropertyContext)
{
    EXPECT_EQ(GetPropertyContext(), nullptr);
    TestRecord record;
    SetPropertyContext(&record);
    EXPECT_EQ(GetPropertyContext(), &record);
    // The context is a bare pointer to a local record, so it has to be cleared before that record
    // is destroyed, or it would dangle for later tests.
    SetPropertyContext(nullptr);
    EXPECT_EQ(GetPropertyContext(), nullptr);
}

TEST(RecordRef, IsOnePointerAndKeepsTheNumberUntilResolved)
{
    // At this size there is no room for a flag beside the pointer, so a pending number must be
    // told apart within the slot itself. The loop therefore tries 0 and 4, which could pass for
    // null or an aligned address, as well as both 32-bit extremes.
    static_assert(sizeof(RecordRef<TestRecord>) == sizeof(void*), "one pointer");
    for (int32_t number : {-1, 0, 1, 4, INT32_MAX, INT32_MIN, -2}) {
        RecordRef<TestRecord> ref;
        MemoryDataInput in(ByteBuilder().I32(number).Get());
        ASSERT_TRUE(ref.Read(in.Stream()));
        EXPECT_TRUE(ref.IsPending()) << number;
        EXPECT_EQ(ref.GetPending(), number);
        EXPECT_EQ(ref.Get(), nullptr);
        // Never resolved: written back as read, in either form.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return ref.WriteIndex(out); }),
                  ByteBuilder().I32(number).Get());
        // Before resolving, nothing can turn an index into an ID or back, so both writers give the
        // raw number.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return ref.WriteUniqueId(out); }),
                  ByteBuilder().I32(number).Get());
    }
    RecordRef<TestRecord> ref;
    // Three bytes are one short of a number, so the read must fail.
    MemoryDataInput in(ByteBuilder().U8(1).U8(2).U8(3).Get());
    EXPECT_FALSE(ref.Read(in.Stream()));
}

TEST(RecordRef, ResolvesByIndexAndById)
{
    TestRecordTable table;
    auto* first = new TestRecord;
    first->SetUniqueID(500);
    auto* second = new TestRecord;
    second->SetUniqueID(600);
    table.AddRecord(first);
    table.AddRecord(second);

    struct Case
    {
        int32_t number;
        bool byId;
        TestRecord* expected;
    };
    // Two records make 0 and 1 the valid indices and 2 the first beyond them. The number 1 finds a
    // record by index but none by ID, which shows that the two lookups don't mix.
    const Case cases[] = {
        {0, false, first}, {1, false, second}, {2, false, nullptr}, {-1, false, nullptr},
        {-3, false, nullptr}, {600, true, second}, {500, true, first}, {1, true, nullptr},
        {-1, true, nullptr},
    };
    for (const Case& c : cases) {
        RecordRef<TestRecord> ref;
        ref.SetPending(c.number);
        TestRecord* got = c.byId ? ref.LinkById(table) : ref.LinkByIndex(table);
        EXPECT_EQ(got, c.expected) << c.number << (c.byId ? " by ID" : " by index");
        // A failed lookup settles the slot too: the number is dropped and the reference becomes
        // null.
        EXPECT_FALSE(ref.IsPending());
        EXPECT_EQ(ref.Get(), c.expected);
    }

    // A resolved reference takes what it writes from the record it points to, so the record's
    // index must match its position.
    second->SetTableIndex(1);
    RecordRef<TestRecord> ref = second;
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return ref.WriteIndex(out); }),
              ByteBuilder().I32(1).Get());
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return ref.WriteUniqueId(out); }),
              ByteBuilder().I32(600).Get());
    // A resolved slot is not resolved again.
    EXPECT_EQ(ref.LinkByIndex(table), second);
    ref = nullptr;
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return ref.WriteIndex(out); }),
              ByteBuilder().I32(-1).Get());
}
