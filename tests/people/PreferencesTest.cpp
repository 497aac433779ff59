/*
 * Checks the preferences of a person in two forms: a pair of relationship lists, and a set of job
 * values of one byte each. Relationship preferences are read and written as a list with a one-byte
 * count, a team blend list with a four-byte count, and an end marker. Adding hands a relationship
 * over to the preferences only if the call succeeds; on refusal the caller still has to delete it.
 * Job preferences have a shorter body in older data versions but are written in the full form.
 */
#include "database/Database.h"
#include "people/JobPreferences.h"
#include "people/PersonPreferences.h"
#include "people/Relationship.h"
#include "people/RelationshipArray.h"
#include "world/StadiumTable.h"

#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

// Appends the eight bytes of one relationship with level 50 and check byte 0, and returns the
// builder so that the rest of the body can be chained on.
ByteBuilder& RelationshipBody(ByteBuilder& bytes, uint8_t kind, uint8_t type, int32_t target)
{
    return bytes.U8(kind).U8(type).I8(50).I8(0).I32(target);
}

std::vector<uint8_t> Written(Streamable& object)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return object.Write(out); });
}

} // namespace

TEST(PersonPreferences, OneRelationshipAndAnEmptyTeamBlendList)
{
    ByteBuilder bytes;
    bytes.U8(1);
    // The whole body is 14 bytes: the count, eight for the relationship, four for the team blend
    // count of zero, and the end marker.
    RelationshipBody(bytes, 1, 3, 7).U32(0).I8(-1);
    PersonPreferences preferences;
    ASSERT_TRUE(ReadsExactly(bytes.Get(), [&](BufferedDataInputStream& in) { return preferences.Read(in); }));
    EXPECT_EQ(preferences.GetRelationshipCount(), 1);
    EXPECT_NE(preferences.GetRelationships(), nullptr);
    // A team blend count of zero creates no list, so the getter stays null, yet the written bytes
    // still hold the zero count.
    EXPECT_EQ(preferences.GetTeamBlend(), nullptr);
    EXPECT_FALSE(preferences.IsEmpty());
    EXPECT_EQ(Written(preferences), bytes.Get());
    EXPECT_TRUE(EveryTruncationFails(bytes.Get(), [](BufferedDataInputStream& in) {
        PersonPreferences fresh;
        return fresh.Read(in);
    }));
}

TEST(PersonPreferences, EndMarkerMustBeMinusOne)
{
    // The end marker is stricter than the check byte inside a relationship, where 0 and 78 are
    // accepted as well.
    for (int8_t marker : {0, 1, 78}) {
        const auto bytes = ByteBuilder().U8(0).U32(0).I8(marker).Get();
        PersonPreferences preferences;
        MemoryDataInput in(bytes, kTestDataVersion);
        EXPECT_FALSE(preferences.Read(in.Stream())) << int(marker);
    }
}

TEST(PersonPreferences, ABadRelationshipFailsTheRead)
{
    ByteBuilder bytes;
    // The single team blend entry has check byte 5. The counts and the end marker are right, so
    // only that entry can make the read fail.
    bytes.U8(0).U32(1).U8(0).U8(0).I8(0).I8(5).I32(-1).I8(-1);
    PersonPreferences preferences;
    MemoryDataInput in(bytes.Get(), kTestDataVersion);
    EXPECT_FALSE(preferences.Read(in.Stream()));
}

TEST(PersonPreferences, AbsentListsAreWrittenAsEmptyOnes)
{
    PersonPreferences preferences;
    EXPECT_TRUE(preferences.IsEmpty());
    EXPECT_EQ(preferences.GetRelationshipCount(), 0);
    // Asking for an entry while there is no list gives null.
    EXPECT_EQ(preferences.GetRelationshipAt(0), nullptr);
    EXPECT_EQ(Written(preferences), ByteBuilder().U8(0).U32(0).I8(-1).Get());
}

TEST(PersonPreferences, AddRemoveAndRemoveReferences)
{
    // Declared before the preferences so that the stadium is still there when they are destroyed;
    // locals go in reverse order.
    Database database;
    auto* stadium = new Stadium;
    database.GetStadiumTable()->AddRecord(stadium);

    PersonPreferences preferences;
    auto* first = new Relationship;
    first->MakeReserveStadium(stadium);
    auto* second = new Relationship;
    second->MakeInternationalRetirement();
    preferences.AddRelationship(first);
    preferences.AddRelationship(second);
    EXPECT_EQ(preferences.GetRelationshipCount(), 2);
    EXPECT_EQ(preferences.GetRelationshipAt(1), second);

    // Only the relationship aimed at the stadium goes. The second one targets nothing and moves
    // from index 1 to index 0.
    preferences.RemoveReferencesTo(stadium);
    EXPECT_EQ(preferences.GetRelationshipCount(), 1);
    EXPECT_EQ(preferences.GetRelationshipAt(0), second);
    preferences.RemoveRelationship(second);
    EXPECT_TRUE(preferences.IsEmpty());
    // The emptied list stays and is written as an empty one.
    EXPECT_EQ(Written(preferences), ByteBuilder().U8(0).U32(0).I8(-1).Get());
}

TEST(PersonPreferences, AFullListRefusesAndTheCallerKeepsTheRelationship)
{
    PersonPreferences preferences;
    // 255 is the most that the one-byte count in the file can express.
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(preferences.AddRelationship(new Relationship));
    // Counted before the refused object is made, so that object is the one extra expected below.
    const int32_t used = Relationship::GetPool().GetUsedCount();
    Relationship* refused = new Relationship;
    refused->SetLevel(42);
    EXPECT_FALSE(preferences.AddRelationship(refused));
    EXPECT_EQ(preferences.GetRelationshipCount(), 255);
    // Still the caller's and alive: nothing freed it behind its back.
    EXPECT_EQ(Relationship::GetPool().GetUsedCount(), used + 1);
    EXPECT_EQ(refused->GetLevel(), 42);
    delete refused;
    EXPECT_FALSE(preferences.AddRelationship(nullptr));
}

TEST(JobPreferences, SizeByDataVersion)
{
    struct Case
    {
        uint16_t version;
        size_t bytesRead;
    };
    // Seven different values, so that a value read into the wrong job is noticed. Versions before
    // 1026 have only the first five bytes.
    const auto bytes = ByteBuilder().I8(1).I8(2).I8(3).I8(4).I8(5).I8(6).I8(7).Get();
    for (const Case& c : {Case{1025, 5}, Case{1016, 5}, Case{1026, 7}, Case{1143, 7}}) {
        const std::vector<uint8_t> input(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.bytesRead));
        JobPreferences preferences;
        EXPECT_TRUE(ReadsExactly(input, [&](BufferedDataInputStream& in) { return preferences.Read(in); },
                                 c.version))
            << c.version;
        EXPECT_TRUE(EveryTruncationFails(input, [](BufferedDataInputStream& in) {
            JobPreferences fresh;
            return fresh.Read(in);
        }, c.version));
        EXPECT_EQ(preferences.GetScout(), 5);
        // The fitness coach is the seventh byte; after a short body it keeps its starting value of
        // 0.
        EXPECT_EQ(preferences.GetFitnessCoach(), c.bytesRead == 7 ? 7 : 0);
        // Always written in the full form.
        const auto written = Written(preferences);
        ASSERT_EQ(written.size(), 7u);
        // Index 5 is the sixth value, the first one that a short body lacks: 6 after a full read,
        // otherwise 0.
        EXPECT_EQ(written[5], c.bytesRead == 7 ? 6 : 0);
    }
}

TEST(JobPreferences, EmptyOnlyWhileEveryValueIsZero)
{
    JobPreferences preferences;
    EXPECT_TRUE(preferences.IsEmpty());
    for (int job = 0; job < JobPreferences::kJobCount; ++job) {
        // Jobs are tried one at a time, so one left out of the emptiness check would be named by
        // its number. The value is negative because anything but zero has to count, not just
        // positive values.
        preferences.SetPreference(static_cast<JobPreferences::Job>(job), -3);
        EXPECT_FALSE(preferences.IsEmpty()) << job;
        preferences.SetPreference(static_cast<JobPreferences::Job>(job), 0);
        EXPECT_TRUE(preferences.IsEmpty()) << job;
    }
}
