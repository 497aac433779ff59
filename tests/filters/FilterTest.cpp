/*
 * Checks how a Filter judges records, copies itself and owns its rules. The tests hand
 * heap-allocated ScriptedRule objects to a Filter, call it, and read the rules back through RuleAt
 * to see their settings and how often they were asked. Ownership is checked through the static
 * count s_live, which all tests share, so a test notes its value first and compares differences
 * instead of absolute numbers.
 */
#include "filters/Filter.h"
#include "filters/FilterRule.h"
#include "filters/PropertyFilterRule.h"
#include "PropertyRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A rule whose answers a test sets; it counts the live rules and the
// questions it is asked.
class ScriptedRule : public FilterRule
{
public:
    ScriptedRule(bool active, bool matches, bool hidden = false)
        : FilterRule(hidden), m_active(active), m_matches(matches)
    {
        ++s_live;
    }
    // Clones are built here, so they must be counted as well, or the destructor would take s_live
    // below the true number. m_asked is not copied; a clone starts again at 0.
    ScriptedRule(const ScriptedRule& other) : FilterRule(other), m_active(other.m_active), m_matches(other.m_matches)
    {
        ++s_live;
    }
    ~ScriptedRule() override { --s_live; }

    // The record is ignored, which lets the tests pass null where only the combining of rules
    // matters.
    bool Matches(const DatabaseRecord*) const override
    {
        ++m_asked;
        return m_matches;
    }
    FilterRule* Clone() const override { return new ScriptedRule(*this); }
    bool IsActive() const override { return m_active; }

    bool m_active;
    bool m_matches;
    mutable int m_asked = 0;
    static inline int s_live = 0;
};

// The cast is unchecked: the index must be in range and the filter must hold ScriptedRule objects,
// because callers dereference the result at once.
ScriptedRule* RuleAt(const Filter& filter, unsigned int index)
{
    return static_cast<ScriptedRule*>(filter.GetRule(index));
}

} // namespace

TEST(Filter, AcceptsWhenNoActiveRuleRefuses)
{
    struct Case
    {
        std::vector<std::pair<bool, bool>> rules; // active, matches
        bool accepted;
    };
    // An inactive rule cannot refuse: {false, false} twice is accepted, while one {true, false}
    // refuses the record whether it comes first or last. No rules at all also accepts.
    const Case cases[] = {
        {{}, true},
        {{{false, false}, {false, false}}, true},
        {{{true, true}, {false, false}}, true},
        {{{true, true}, {true, false}}, false},
        {{{true, false}, {true, true}}, false},
    };
    PropertyRecord record;
    for (const Case& c : cases) {
        Filter filter;
        for (const auto& rule : c.rules)
            filter.AddRule(new ScriptedRule(rule.first, rule.second));
        EXPECT_EQ(filter.Matches(&record), c.accepted) << c.rules.size();
        EXPECT_EQ(filter.Matches(nullptr), c.accepted) << "null record";
    }
}

TEST(Filter, StopsAtTheFirstRefusingRuleAndSkipsInactiveOnes)
{
    // Rule 0 would refuse but is inactive, so it is not asked; rule 1 refuses; rule 2 is then not
    // reached. The expected counts are 0, 1, 0.
    Filter filter;
    filter.AddRule(new ScriptedRule(false, false));
    filter.AddRule(new ScriptedRule(true, false));
    filter.AddRule(new ScriptedRule(true, true));
    EXPECT_FALSE(filter.Matches(nullptr));
    EXPECT_EQ(RuleAt(filter, 0)->m_asked, 0);
    EXPECT_EQ(RuleAt(filter, 1)->m_asked, 1);
    EXPECT_EQ(RuleAt(filter, 2)->m_asked, 0);
}

TEST(Filter, HiddenRuleStillRestricts)
{
    Filter filter(new ScriptedRule(true, false, true));
    EXPECT_EQ(filter.GetKind(), 0);
    ASSERT_EQ(filter.GetRuleCount(), 1u);
    EXPECT_TRUE(filter.GetRule(0)->IsHidden());
    EXPECT_FALSE(filter.Matches(nullptr));
}

TEST(Filter, CopiesCloneRulesInOrderAndTakeTheKind)
{
    const int live = ScriptedRule::s_live;
    Filter source(7);
    source.AddRule(new ScriptedRule(true, true));
    source.AddRule(new ScriptedRule(false, false, true));

    Filter copy(source);
    Filter assigned(new ScriptedRule(true, false));
    // The source, the copy and the target now hold two rules apiece, so six are live; a leaked
    // former rule of the target would make seven.
    assigned = source;
    for (const Filter* filter : {&copy, &assigned}) {
        EXPECT_EQ(filter->GetKind(), 7);
        ASSERT_EQ(filter->GetRuleCount(), 2u);
        for (unsigned int i = 0; i < 2; ++i) {
            EXPECT_NE(filter->GetRule(i), source.GetRule(i));
            EXPECT_EQ(RuleAt(*filter, i)->m_active, RuleAt(source, i)->m_active);
            EXPECT_EQ(filter->GetRule(i)->IsHidden(), source.GetRule(i)->IsHidden());
        }
    }
    // The assignment deleted the rule the target held before.
    EXPECT_EQ(ScriptedRule::s_live, live + 6);

    // Changing the clone must leave the source's rule alone, so the two filters now answer
    // differently.
    RuleAt(copy, 0)->m_matches = false;
    EXPECT_TRUE(source.Matches(nullptr));
    EXPECT_FALSE(copy.Matches(nullptr));
}

TEST(Filter, AssigningOrAddingItselfChangesNothing)
{
    const int live = ScriptedRule::s_live;
    Filter filter(3);
    filter.AddRule(new ScriptedRule(true, true));
    filter.AddRule(new ScriptedRule(true, false));
    FilterRule* first = filter.GetRule(0);

    Filter& self = filter;
    // Deleting the old rules before cloning would destroy the source here. The first pointer must
    // survive, and adding itself must leave two rules, not four.
    filter = self;
    filter.AddRules(self);
    EXPECT_EQ(filter.GetKind(), 3);
    ASSERT_EQ(filter.GetRuleCount(), 2u);
    EXPECT_EQ(filter.GetRule(0), first);
    EXPECT_FALSE(RuleAt(filter, 1)->m_matches);
    EXPECT_EQ(ScriptedRule::s_live, live + 2);
}

TEST(Filter, AddRulesAppendsClonesAndKeepsOwnKind)
{
    Filter target(3);
    target.AddRule(new ScriptedRule(true, true));
    Filter other(9);
    other.AddRule(new ScriptedRule(false, false));
    target.AddRules(other);
    EXPECT_EQ(target.GetKind(), 3);
    ASSERT_EQ(target.GetRuleCount(), 2u);
    EXPECT_TRUE(RuleAt(target, 0)->m_active);
    EXPECT_FALSE(RuleAt(target, 1)->m_active);
    EXPECT_NE(target.GetRule(1), other.GetRule(0));
}

TEST(Filter, IndicesPastTheEndGiveNothingAndRemoveNothing)
{
    Filter filter;
    filter.AddRule(new ScriptedRule(true, true));
    // A null rule is dropped, so the count stays at 1 and index 1 is already past the end.
    filter.AddRule(nullptr);
    EXPECT_EQ(filter.GetRuleCount(), 1u);
    EXPECT_EQ(filter.GetRule(1), nullptr);
    filter.RemoveRule(1u);
    // This rule lives on the stack and the filter does not hold it, so the filter must not delete
    // it.
    ScriptedRule stranger(true, true);
    filter.RemoveRule(&stranger);
    EXPECT_EQ(filter.GetRuleCount(), 1u);
}

TEST(Filter, RemovingAndDestroyingDeleteTheRules)
{
    const int live = ScriptedRule::s_live;
    {
        Filter filter;
        auto* first = new ScriptedRule(true, true);
        auto* second = new ScriptedRule(true, false);
        auto* third = new ScriptedRule(true, true);
        filter.AddRule(first);
        filter.AddRule(second);
        filter.AddRule(third);
        filter.RemoveRule(second);
        EXPECT_EQ(ScriptedRule::s_live, live + 2);
        // The unsigned suffix selects the index overload; a plain 0 could also convert to a null
        // rule pointer. Two rules were left, and third moves down to index 0.
        filter.RemoveRule(0u);
        ASSERT_EQ(filter.GetRuleCount(), 1u);
        EXPECT_EQ(filter.GetRule(0), third);
    }
    EXPECT_EQ(ScriptedRule::s_live, live);
}
