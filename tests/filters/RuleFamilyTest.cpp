/*
 * Checks the filter rules one family at a time: number ranges, booleans, selected records, lists
 * of choices and the team type. Most tests set properties or a stream kind on a PropertyRecord and
 * ask the rule whether it matches. They also cover when a rule counts as active, what Reset
 * restores and whether a clone is independent. An inactive rule lets records through only when
 * asked by way of a Filter, so some tests wrap a clone in one.
 */
#include "filters/BooleanPropertyFilterRule.h"
#include "filters/DBRecordPropertyFilterRule.h"
#include "filters/Filter.h"
#include "filters/ListFilterRule.h"
#include "filters/PropertyFilterRule.h"
#include "filters/TeamTypeRule.h"
#include "PropertyRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr uint32_t kRepu = vex::FourCC("repu");

// A list rule over a record's stream kind, to exercise the family.
class KindListRule : public ListFilterRule
{
public:
    // The 0 is the default value, which Reset returns to.
    KindListRule() : ListFilterRule(0, false)
    {
        // The order of adding fixes the indices the tests use: 0, 1 and 2 hold the values 0, 10
        // and 11.
        AddChoice(0, "Any");
        AddChoice(10, "Club Team");
        AddChoice(11, "National Team");
    }
    bool Matches(const DatabaseRecord* record) const override
    {
        // "Any" has no special case: with the value 0, only a record of stream kind 0 matches.
        return record != nullptr && record->GetStreamKind() == GetValue();
    }
    // The caller owns the copy; the tests hold it in a unique_ptr.
    FilterRule* Clone() const override { return new KindListRule(*this); }
};

} // namespace

TEST(PropertyFilterRule, NarrowedRangeIncludesBothEnds)
{
    PropertyFilterRule rule(kRepu, "Reputation", 0, 200, false);
    // A range still at its limits, 0 to 200, restricts nothing and leaves the rule inactive.
    EXPECT_FALSE(rule.IsActive());
    rule.SetMin(5);
    rule.SetMax(20);
    EXPECT_TRUE(rule.IsActive());

    struct Case
    {
        const char* what;
        bool has;
        PropertyValue value;
        bool accepted;
    };
    // Values are turned into numbers before the test against 5 to 20: the text "12" counts as 12
    // and passes, true counts as 1 and falls below 5, and "twelve" counts as -1.
    const Case cases[] = {
        {"lower end", true, PropertyValue::FromInt(5), true},
        {"upper end", true, PropertyValue::FromInt(20), true},
        {"below", true, PropertyValue::FromInt(4), false},
        {"above", true, PropertyValue::FromInt(21), false},
        {"without the property", false, PropertyValue(), false},
        {"numeric text", true, PropertyValue::FromString("12"), true},
        {"text that is no number tests -1", true, PropertyValue::FromString("twelve"), false},
        {"boolean as 0 or 1", true, PropertyValue::FromBool(true), false},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps an earlier value from answering in the case without the
        // property.
        PropertyRecord record;
        if (c.has)
            record.Set("repu", c.value);
        EXPECT_EQ(rule.Matches(&record), c.accepted) << c.what;
    }
    EXPECT_FALSE(rule.Matches(nullptr));

    rule.Reset();
    EXPECT_FALSE(rule.IsActive());
    EXPECT_EQ(rule.GetMin(), 0);
    EXPECT_EQ(rule.GetMax(), 200);
    // Inactive, the rule restricts nothing in a filter, even records
    // without the property.
    Filter filter(rule.Clone());
    PropertyRecord bare;
    EXPECT_TRUE(filter.Matches(&bare));
}

TEST(PropertyFilterRule, RangeBelowZeroTestsSignedValues)
{
    PropertyFilterRule rule(vex::FourCC("ppta"), "PotentialAbility", -10, 200, false);
    PropertyRecord record;
    record.Set("ppta", PropertyValue::FromInt(-5));
    // -5 lies above -7 but below -4. Compared as unsigned, -5 would be 4294967291, above the
    // maximum of 200, and this first match would fail.
    rule.SetMin(-7);
    EXPECT_TRUE(rule.Matches(&record));
    rule.SetMin(-4);
    EXPECT_FALSE(rule.Matches(&record));
}

TEST(PropertyFilterRule, CloneCopiesEverythingAndSharesNothing)
{
    PropertyFilterRule rule(kRepu, "Reputation", 0, 200, true);
    rule.SetMin(5);
    std::unique_ptr<FilterRule> clone(rule.Clone());
    // The cast succeeds only if Clone kept the concrete type.
    auto* copy = dynamic_cast<PropertyFilterRule*>(clone.get());
    ASSERT_NE(copy, nullptr);
    wxString label;
    EXPECT_TRUE(copy->GetLabel(label));
    EXPECT_EQ(label, "Reputation");
    EXPECT_EQ(copy->GetPropertyCode(), kRepu);
    EXPECT_TRUE(copy->IsHidden());
    EXPECT_EQ(copy->GetLowest(), 0);
    EXPECT_EQ(copy->GetHighest(), 200);
    EXPECT_EQ(copy->GetMin(), 5);
    // Resetting the copy must leave the original's minimum at 5.
    copy->Reset();
    EXPECT_EQ(rule.GetMin(), 5);
}

TEST(BooleanPropertyFilterRule, SetRuleKeepsTrueValuesOnly)
{
    PropertyRecord other;
    struct Case
    {
        const char* what;
        bool has;
        PropertyValue value;
        bool accepted;
    };
    // Integers count as true when non-zero and records when not null, but text never does, not
    // even "yes".
    const Case cases[] = {
        {"true", true, PropertyValue::FromBool(true), true},
        {"false", true, PropertyValue::FromBool(false), false},
        {"non-zero integer", true, PropertyValue::FromInt(3), true},
        {"zero", true, PropertyValue::FromInt(0), false},
        {"a record", true, PropertyValue::FromRecord(&other), true},
        {"no record", true, PropertyValue::FromRecord(nullptr), false},
        {"text", true, PropertyValue::FromString("yes"), false},
        {"without the property", false, PropertyValue(), false},
    };
    BooleanPropertyFilterRule rule(vex::FourCC("iscv"), "IsCovered", false);
    EXPECT_FALSE(rule.IsActive());
    rule.SetValue(1);
    EXPECT_TRUE(rule.IsActive());
    for (const Case& c : cases) {
        PropertyRecord record;
        if (c.has)
            record.Set("iscv", c.value);
        EXPECT_EQ(rule.Matches(&record), c.accepted) << c.what;
    }
    rule.Reset();
    EXPECT_FALSE(rule.IsActive());
}

TEST(DBRecordPropertyFilterRule, AcceptsOnlyTheSelectedRecordItself)
{
    PropertyRecord city("Lyon");
    // Same name, different object: a rule comparing names would wrongly accept the record that
    // points here.
    PropertyRecord namesake("Lyon");
    PropertyRecord inLyon;
    inLyon.Set("city", PropertyValue::FromRecord(&city));
    PropertyRecord elsewhere;
    elsewhere.Set("city", PropertyValue::FromRecord(&namesake));
    PropertyRecord nowhere;
    nowhere.Set("city", PropertyValue::FromRecord(nullptr));
    PropertyRecord bare;

    DBRecordPropertyFilterRule rule(vex::FourCC("city"), "City", nullptr, false);
    EXPECT_FALSE(rule.IsActive());
    rule.SetRecord(&city);
    EXPECT_TRUE(rule.IsActive());
    EXPECT_TRUE(rule.Matches(&inLyon));
    EXPECT_FALSE(rule.Matches(&elsewhere));
    EXPECT_FALSE(rule.Matches(&nowhere));
    EXPECT_FALSE(rule.Matches(&bare));
    EXPECT_FALSE(rule.Matches(nullptr));

    std::unique_ptr<FilterRule> clone(rule.Clone());
    // The clone points to the same city record; only the selection is copied, so resetting the
    // original leaves the clone active.
    EXPECT_EQ(static_cast<DBRecordFilterRule*>(clone.get())->GetRecord(), &city);
    rule.Reset();
    EXPECT_FALSE(rule.IsActive());
    EXPECT_TRUE(clone->IsActive());
}

TEST(ListFilterRule, IndicesOutsideTheListGiveEmptyAnswers)
{
    KindListRule rule;
    ASSERT_EQ(rule.GetCount(), 3);
    EXPECT_EQ(rule.GetValueAt(1), 10);
    EXPECT_EQ(rule.GetLabelAt(2), "National Team");
    // The nearest indices outside the valid 0 to 2, one at each end.
    for (int index : {-1, 3}) {
        EXPECT_EQ(rule.GetValueAt(index), -1) << index;
        EXPECT_EQ(rule.GetLabelAt(index), "") << index;
    }
    // Filled beforehand to show that a refused label leaves the caller's string alone.
    wxString label = "untouched";
    EXPECT_FALSE(rule.GetLabel(label));
    EXPECT_EQ(label, "untouched");
}

TEST(ListFilterRule, CloneKeepsChoicesAndValuesIndependently)
{
    KindListRule rule;
    rule.SetValue(11);
    std::unique_ptr<FilterRule> clone(rule.Clone());
    auto* copy = static_cast<KindListRule*>(clone.get());
    EXPECT_EQ(copy->GetCount(), 3);
    EXPECT_EQ(copy->GetLabelAt(1), "Club Team");
    EXPECT_EQ(copy->GetValue(), 11);
    EXPECT_EQ(copy->GetDefaultValue(), 0);
    // Changes after cloning must not reach the original, which keeps 11 while the copy goes to 10
    // and then back to its default.
    copy->SetValue(10);
    EXPECT_EQ(rule.GetValue(), 11);
    copy->Reset();
    EXPECT_FALSE(copy->IsActive());
    EXPECT_TRUE(rule.IsActive());
}

TEST(TeamTypeRule, KeepsOneStreamKindAndIsAlwaysActive)
{
    TeamTypeRule rule(10, true);
    EXPECT_TRUE(rule.IsActive());
    EXPECT_EQ(rule.GetKind(), FilterRule::kNoKind);
    wxString label;
    EXPECT_FALSE(rule.GetLabel(label));
    PropertyRecord clubTeam;
    clubTeam.m_streamKind = 10;
    PropertyRecord nationalTeam;
    nationalTeam.m_streamKind = 11;
    EXPECT_TRUE(rule.Matches(&clubTeam));
    EXPECT_FALSE(rule.Matches(&nationalTeam));
    EXPECT_FALSE(rule.Matches(nullptr));
    rule.Reset();
    // A filter passes over inactive rules, so this rejection shows that the rule still restricts
    // after Reset.
    EXPECT_FALSE(Filter(rule.Clone()).Matches(&nationalTeam));
}

TEST(FilterRule, FamiliesAnswerTheirKinds)
{
    const std::unique_ptr<FilterRule> rules[] = {
        std::make_unique<PropertyFilterRule>(kRepu, "R", 0, 1, false),
        std::make_unique<DBRecordPropertyFilterRule>(kRepu, "R", nullptr, false),
        std::make_unique<BooleanPropertyFilterRule>(kRepu, "R", false),
        std::make_unique<KindListRule>(),
    };
    // Paired with rules by position; a failure prints the index of the pair.
    const int kinds[] = {FilterRule::kMinMaxKind, FilterRule::kRecordKind, FilterRule::kBooleanKind,
                         FilterRule::kListKind};
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(rules[i]->GetKind(), kinds[i]) << i;
}
