/*
 * Checks a list of contract clauses, each a type byte and a 32-bit value, through its general
 * setter, its typed getters and setters, and its form on file. The helpers turn a list into plain
 * pairs and back, so that a test compares content and order in one step. Table rows drive the
 * setter test: fill, set one value, compare.
 */
#include "world/ClauseArray.h"

#include "support/ByteBuilder.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Clauses = std::vector<std::pair<uint8_t, int32_t>>;

// The pairs keep the order of the list, so comparing them also catches a clause that moved.
Clauses Contents(const ClauseArray& clauses)
{
    Clauses contents;
    for (size_t i = 0; i < clauses.GetCount(); ++i)
        contents.emplace_back(clauses.GetAt(i)->GetType(), clauses.GetAt(i)->GetValue());
    return contents;
}

// Clauses go in through Add and not SetValue, because SetValue would merge two of one type and the
// duplicate rows could not be set up. A failed ASSERT leaves only this function, not the test that
// called it.
void Fill(ClauseArray& clauses, const Clauses& contents)
{
    for (const auto& [type, value] : contents) {
        Clause* clause = new Clause(type);
        clause->SetValue(value);
        ASSERT_TRUE(clauses.Add(clause));
    }
}

// One row: the list before, the arguments of SetValue, and the list expected after. The text in
// what is printed when the row fails.
struct SetCase
{
    const char* what;
    Clauses before;
    uint8_t type;
    int32_t value;
    Clauses after;
};

// Zero is a value and keeps its clause; only a negative value means removal. Setting type 1 to -2
// in {1,5}, {3,7} therefore leaves {3,7}.
const SetCase kSetCases[] = {
    {"a fee of 0 adds a clause", {}, 0, 0, {{0, 0}}},
    {"a new value is appended", {{1, 5}}, 3, 7, {{1, 5}, {3, 7}}},
    {"an existing clause takes the value", {{1, 5}, {3, 7}}, 1, 9, {{1, 9}, {3, 7}}},
    {"a negative value removes the clause", {{1, 5}, {3, 7}}, 1, -2, {{3, 7}}},
    {"-1 on a missing clause changes nothing", {{1, 5}}, 2, -1, {{1, 5}}},
    {"another negative on a missing clause changes nothing", {{1, 5}}, 2, -50, {{1, 5}}},
    {"the same value leaves the list alone", {{4, 3}}, 4, 3, {{4, 3}}},
    // Of two clauses of one type (only a file can hold them) the first is
    // the one the getter answers, so it takes the value, and a removal
    // takes both.
    {"duplicates: the first one is set", {{0, 1}, {3, 4}, {0, 2}}, 0, 3, {{0, 3}, {3, 4}, {0, 2}}},
    {"duplicates: every one is removed", {{0, 1}, {3, 4}, {0, 2}}, 0, -1, {{3, 4}}},
};

} // namespace

TEST(ClauseArray, SetValueAddsChangesAndRemoves)
{
    for (const SetCase& c : kSetCases) {
        ClauseArray clauses;
        Fill(clauses, c.before);
        clauses.SetValue(c.type, c.value);
        EXPECT_EQ(Contents(clauses), c.after) << c.what;
        // After any negative value the getter answers -1, so -50 must not come back as -50.
        EXPECT_EQ(clauses.GetValue(c.type), c.value < 0 ? -1 : c.value) << c.what;
    }
}

TEST(ClauseArray, TypedFormsAnswerMinusOneForAMissingClause)
{
    ClauseArray clauses;
    EXPECT_EQ(clauses.GetMinimumFee(), -1);
    EXPECT_EQ(clauses.GetRelegationReleaseFee(), -1);
    EXPECT_EQ(clauses.GetNonPromotionReleaseFee(), -1);
    EXPECT_EQ(clauses.GetYearlyWageIncrease(), -1);
    EXPECT_EQ(clauses.GetPromotionWageIncrease(), -1);
    EXPECT_EQ(clauses.GetRelegationWageDecrease(), -1);

    clauses.SetMinimumFee(2000000);
    // A fee of 0 must stay distinct from a missing clause, which answers -1.
    clauses.SetNonPromotionReleaseFee(0);
    clauses.SetPromotionWageIncrease(25);
    EXPECT_EQ(clauses.GetMinimumFee(), 2000000);
    EXPECT_EQ(clauses.GetNonPromotionReleaseFee(), 0);
    EXPECT_EQ(clauses.GetPromotionWageIncrease(), 25);

    // A negative wage byte removes the clause.
    clauses.SetPromotionWageIncrease(-10);
    EXPECT_EQ(clauses.GetPromotionWageIncrease(), -1);
    // The minimum fee and the fee of 0 remain.
    EXPECT_EQ(clauses.GetCount(), 2u);
}

TEST(ClauseArray, WageClauseAnswersItsLowByteAsSigned)
{
    ClauseArray clauses;
    // 0x1F0 is 496 and is stored whole. Its low byte is 0xF0, which is 240 unsigned and -16
    // signed, and the typed getter answers the latter.
    clauses.SetValue(Clause::kYearlyWageIncrease, 0x1F0);
    EXPECT_EQ(clauses.GetValue(Clause::kYearlyWageIncrease), 0x1F0);
    EXPECT_EQ(clauses.GetYearlyWageIncrease(), -16);
}

TEST(ClauseArray, ListOnFile)
{
    // A count byte comes first, then five bytes for each clause, 11 bytes in all.
    const std::vector<uint8_t> fixture = ByteBuilder().U8(2).U8(0).I32(1500).U8(5).I32(-3).Get();
    ClauseArray clauses;
    ASSERT_TRUE(ReadsExactly(fixture, [&](BufferedDataInputStream& in) { return clauses.Read(in); }));
    // Reading keeps the value -3 as it stands, although SetValue would take a negative value as a
    // removal.
    EXPECT_EQ(Contents(clauses), (Clauses{{0, 1500}, {5, -3}}));
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return clauses.Write(out); }), fixture);
    EXPECT_TRUE(EveryTruncationFails(fixture, [](BufferedDataInputStream& in) {
        ClauseArray other;
        return other.Read(in);
    }));
}
