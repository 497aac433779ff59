/*
 * Checks a value that can hold nothing, an integer, a string, a boolean, a date or a record. Typed
 * getters return a default when the kind does not match, while the As methods convert between
 * kinds by fixed rules. Compare has to order values of the same and of different kinds. Most tests
 * walk a table of cases whose label is printed on failure, and the last one tries each combination
 * of three mixed values to show that sorting by Compare is consistent.
 */
#include "core/PropertyValue.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The caller owns the returned record. The flag is set along with the text so that the record
// counts as having a name.
TestRecord* Named(const char* utf8)
{
    auto* record = new TestRecord;
    record->m_hasName = true;
    record->m_name = wxString::FromUTF8(utf8);
    return record;
}

// Compare is judged by its sign alone, so the tests do not depend on the size of the number it
// returns.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

TEST(PropertyValue, DefaultsAndTypedGetters)
{
    PropertyValue value;
    EXPECT_TRUE(value.IsNone());
    EXPECT_EQ(value.GetInt(), 0);
    EXPECT_EQ(value.GetRecord(), nullptr);
    EXPECT_FALSE(value.GetBool());
    EXPECT_FALSE(value.GetDate().IsValid());

    // A typed getter never converts: an integer has no string.
    PropertyValue integer = PropertyValue::FromInt(12);
    EXPECT_TRUE(integer.GetString().empty());
    EXPECT_TRUE(integer.IsInt());

    // SetUInt keeps the same 32 bits.
    PropertyValue big;
    // All 32 bits set read back as -1 in two's complement.
    big.SetUInt(0xFFFFFFFFu);
    EXPECT_EQ(big.GetInt(), -1);
}

TEST(PropertyValue, AsInt)
{
    // Declared before the table, so it outlives the values that point to it.
    TestRecord record;
    struct Case
    {
        const char* what;
        PropertyValue value;
        int32_t expected;
    };
    // A result of -1 stands for "no number", so it cannot be told apart from a stored -1. Blanks
    // are accepted before the digits but not after them, and 4294967296, which is 2 to the 32nd,
    // must be rejected and not wrap to 0.
    const Case cases[] = {
        {"integer", PropertyValue::FromInt(-9), -9},
        {"string 42", PropertyValue::FromString("42"), 42},
        {"leading blanks", PropertyValue::FromString("  17"), 17},
        {"negative string", PropertyValue::FromString("-3"), -3},
        {"string 4x", PropertyValue::FromString("4x"), -1},
        {"trailing blank", PropertyValue::FromString("4 "), -1},
        {"empty string", PropertyValue::FromString(""), -1},
        {"blanks only", PropertyValue::FromString("   "), -1},
        {"beyond 32 bits", PropertyValue::FromString("4294967296"), -1},
        {"boolean true", PropertyValue::FromBool(true), 1},
        {"boolean false", PropertyValue::FromBool(false), 0},
        {"record", PropertyValue::FromRecord(&record), -1},
        {"date", PropertyValue::FromDate(wxDateTime(1, wxDateTime::Jul, 2007)), -1},
        {"none", PropertyValue(), -1},
    };
    for (const Case& c : cases) {
        PropertyValue value = c.value;
        EXPECT_EQ(value.AsInt(), c.expected) << c.what;
    }
}

TEST(PropertyValue, AsBool)
{
    TestRecord record;
    struct Case
    {
        const char* what;
        PropertyValue value;
        bool expected;
    };
    // A nonzero integer or a non-null record counts as true. A string is false even when it reads
    // "1", although AsInt would turn it into a number.
    const Case cases[] = {
        {"true", PropertyValue::FromBool(true), true},
        {"integer -1", PropertyValue::FromInt(-1), true},
        {"integer 0", PropertyValue::FromInt(0), false},
        {"record", PropertyValue::FromRecord(&record), true},
        {"null record", PropertyValue::FromRecord(nullptr), false},
        {"string 1", PropertyValue::FromString("1"), false},
        {"date", PropertyValue::FromDate(wxDateTime(1, wxDateTime::Jul, 2007)), false},
        {"none", PropertyValue(), false},
    };
    for (const Case& c : cases) {
        PropertyValue value = c.value;
        EXPECT_EQ(value.AsBool(), c.expected) << c.what;
    }
}

TEST(PropertyValue, AsString)
{
    // The table holds the plain pointer, so this owner has to stay alive until the loop has
    // finished.
    std::unique_ptr<TestRecord> named(Named("Rovers"));
    TestRecord nameless;
    struct Case
    {
        const char* what;
        PropertyValue value;
        wxString expected;
    };
    // A null record still shows as "<None>", whereas a value without a kind, checked below, gives
    // an empty text.
    const Case cases[] = {
        {"string", PropertyValue::FromString("abc"), "abc"},
        {"integer", PropertyValue::FromInt(-7), "-7"},
        {"null record", PropertyValue::FromRecord(nullptr), "<None>"},
        {"record", PropertyValue::FromRecord(named.get()), "Rovers"},
        {"true", PropertyValue::FromBool(true), "Yes"},
        {"false", PropertyValue::FromBool(false), "No"},
        {"invalid date", PropertyValue::FromDate(wxDateTime()), ""},
    };
    for (const Case& c : cases) {
        PropertyValue value = c.value;
        EXPECT_EQ(value.AsString(), c.expected) << c.what;
    }

    PropertyValue none;
    EXPECT_TRUE(none.AsString().empty());

    // A record without a name leaves the text as it was.
    PropertyValue value = PropertyValue::FromString("before");
    // Changing the kind does not clear the earlier text, so it shows through when the record has
    // no name to replace it.
    value.SetRecord(&nameless);
    EXPECT_EQ(value.AsString(), "before");

    PropertyValue date = PropertyValue::FromDate(wxDateTime(1, wxDateTime::Jul, 2007));
    // Only checks that there is some text, which leaves the date format open.
    EXPECT_FALSE(date.AsString().empty());
}

TEST(PropertyValue, Compare)
{
    // With case and accents folded, Aalen comes before Ålesund because the second letters, a and
    // l, decide.
    std::unique_ptr<TestRecord> alesund(Named("Ålesund"));
    std::unique_ptr<TestRecord> aalen(Named("Aalen"));
    const wxDateTime early(1, wxDateTime::Jan, 2000);
    const wxDateTime late(2, wxDateTime::Jan, 2000);
    struct Case
    {
        const char* what;
        PropertyValue a;
        PropertyValue b;
        int sign;
    };
    // Two booleans compare equal even when they differ, so sorting does not separate them.
    // INT32_MIN against INT32_MAX rules out comparing by subtraction, where the wrapped difference
    // would be 1 and give the wrong sign. A null record sorts like one with an empty name, and an
    // invalid date goes after a valid one.
    const Case cases[] = {
        {"accents and case", PropertyValue::FromString(wxString::FromUTF8("Émile")), PropertyValue::FromString("emile"), 0},
        {"strings", PropertyValue::FromString("apple"), PropertyValue::FromString("Banana"), -1},
        {"string after integer", PropertyValue::FromString("b"), PropertyValue::FromInt(5), 1},
        {"two booleans", PropertyValue::FromBool(true), PropertyValue::FromBool(false), 0},
        {"integer before none", PropertyValue::FromInt(3), PropertyValue(), -1},
        {"none after integer", PropertyValue(), PropertyValue::FromInt(3), 1},
        {"none and none", PropertyValue(), PropertyValue(), 0},
        {"integers", PropertyValue::FromInt(2), PropertyValue::FromInt(10), -1},
        {"integers far apart", PropertyValue::FromInt(INT32_MIN), PropertyValue::FromInt(INT32_MAX), -1},
        {"integers far apart, reversed", PropertyValue::FromInt(INT32_MAX), PropertyValue::FromInt(INT32_MIN), 1},
        {"record names folded", PropertyValue::FromRecord(aalen.get()), PropertyValue::FromRecord(alesund.get()), -1},
        {"null record has no name", PropertyValue::FromRecord(nullptr), PropertyValue::FromRecord(aalen.get()), -1},
        {"dates", PropertyValue::FromDate(early), PropertyValue::FromDate(late), -1},
        {"equal dates", PropertyValue::FromDate(late), PropertyValue::FromDate(late), 0},
        {"invalid date after valid", PropertyValue::FromDate(wxDateTime()), PropertyValue::FromDate(early), 1},
        {"invalid dates equal", PropertyValue::FromDate(wxDateTime()), PropertyValue::FromDate(wxDateTime()), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(c.a.Compare(c.b)), c.sign) << c.what;
        // Swapping the operands must flip the sign, and a 0 must stay 0; a sort relies on this.
        EXPECT_EQ(Sign(c.b.Compare(c.a)), -c.sign) << c.what << " (reversed)";
    }
}

// A column that mixes kinds must still give a consistent order: every
// three values compare transitively, and none sorts last.
TEST(PropertyValue, CompareIsATotalOrderOverMixedKinds)
{
    std::unique_ptr<TestRecord> named(Named("Zed"));
    // Holds two values of each kind, including the empty, null and invalid ones, and a single none
    // so that the check of the last place is unambiguous. The eleven values give 1331 triples.
    const std::vector<PropertyValue> values = {
        PropertyValue::FromInt(5), PropertyValue::FromInt(-5), PropertyValue::FromString(""),
        PropertyValue::FromString("b"), PropertyValue::FromBool(true), PropertyValue::FromBool(false),
        PropertyValue::FromRecord(named.get()), PropertyValue::FromRecord(nullptr),
        PropertyValue::FromDate(wxDateTime(1, wxDateTime::Jan, 2000)), PropertyValue::FromDate(wxDateTime()),
        PropertyValue(),
    };
    for (const PropertyValue& a : values)
        for (const PropertyValue& b : values)
            for (const PropertyValue& c : values) {
                // Ties are included on purpose: if a equals b and b equals c, a may not come after
                // c. Kinds that each compare well among themselves can still form a cycle when
                // mixed.
                if (a.Compare(b) <= 0 && b.Compare(c) <= 0) {
                    EXPECT_LE(a.Compare(c), 0);
                }
            }
    std::vector<PropertyValue> sorted = values;
    // std::sort requires a strict weak ordering, and its behavior is undefined without one, so the
    // comparison may not contradict itself for any mix of kinds.
    std::sort(sorted.begin(), sorted.end(),
              [](const PropertyValue& a, const PropertyValue& b) { return a.Compare(b) < 0; });
    EXPECT_TRUE(sorted.back().IsNone());
}
