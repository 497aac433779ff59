/*
 * Checks the function that runs two filters over a table and adds the accepted records to a result
 * list. Test rules log the IDs they are asked about, so the order in which the filters are
 * consulted can be checked as well as the outcome.
 */
#include "core/DBRecordArray.h"
#include "filters/Filter.h"
#include "filters/FilterRule.h"
#include "filters/SearchTable.h"
#include "support/CountingProgress.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Creates a record with a known ID and adds it to the table. The pointer is returned so that a
// test can change the record or compare it later.
TestRecord* Added(TestRecordTable& table, int32_t id)
{
    auto* record = new TestRecord;
    record->SetUniqueID(id);
    table.AddRecord(record);
    return record;
}

// Refuses the records of the listed unique IDs and notes every ID it was
// asked about; an inactive one would refuse them too if it were asked.
class RefuseIds : public FilterRule
{
public:
    // The log belongs to the test and is held by pointer, so it must outlive the rule. Matches can
    // write to it although it is const.
    RefuseIds(std::set<int32_t> refused, std::vector<int32_t>* asked, bool active = true)
        : FilterRule(false), m_refused(std::move(refused)), m_asked(asked), m_active(active)
    {
    }
    bool Matches(const DatabaseRecord* record) const override
    {
        m_asked->push_back(record->GetUniqueID());
        return m_refused.count(record->GetUniqueID()) == 0;
    }
    // Copies the log pointer too, so a clone made by a filter reports into the same list.
    FilterRule* Clone() const override { return new RefuseIds(*this); }
    bool IsActive() const override { return m_active; }

private:
    std::set<int32_t> m_refused;
    std::vector<int32_t>* m_asked;
    bool m_active;
};

std::vector<int32_t> Ids(const DBRecordArray& results)
{
    std::vector<int32_t> ids;
    for (size_t i = 0; i < results.GetCount(); ++i)
        ids.push_back(results.GetAt(i)->GetUniqueID());
    return ids;
}

} // namespace

TEST(SearchTable, KeepsSearchableRecordsThatBothFiltersAccept)
{
    TestRecordTable table;
    TestRecord* first = Added(table, 1);
    Added(table, 2)->m_searchable = false;
    TestRecord* third = Added(table, 3);

    DBRecordArray results;
    // Record 1 is in the list beforehand. The search keeps it, does not add it twice and appends
    // record 3, which gives two results.
    results.Add(first);
    CountingProgress progress;
    vex::SearchTable(table, Filter(), Filter(), results, &progress);
    ASSERT_EQ(results.GetCount(), 2u);
    EXPECT_EQ(results.GetAt(0), first);
    EXPECT_EQ(results.GetAt(1), third);
    EXPECT_EQ(progress.messages, std::vector<wxString>{"Searching"});
    EXPECT_EQ(progress.partCounts, std::vector<int32_t>{3});
    EXPECT_EQ(progress.partSteps, 2);

    // Searching again into the same list changes nothing, and a null progress is accepted.
    vex::SearchTable(table, Filter(), Filter(), results, nullptr);
    EXPECT_EQ(results.GetCount(), 2u);
}

// The fixed filter decides first: the search filter is never asked about a
// record it refuses, and an inactive rule is asked about none.
TEST(SearchTable, TheSearchFilterIsAskedOnlyAboutWhatTheFixedOneAccepts)
{
    TestRecordTable table;
    for (int32_t id = 1; id <= 5; ++id)
        Added(table, id);
    std::vector<int32_t> fixedAsked;
    std::vector<int32_t> searchAsked;
    std::vector<int32_t> inactiveAsked;
    Filter fixed(new RefuseIds({2, 4}, &fixedAsked));
    Filter search(new RefuseIds({5}, &searchAsked));
    // This rule would refuse exactly the two records that survive, 1 and 3, so consulting it would
    // leave the results empty.
    search.AddRule(new RefuseIds({1, 3}, &inactiveAsked, false));

    DBRecordArray results;
    vex::SearchTable(table, fixed, search, results, nullptr);
    // Of 1 to 5 the fixed filter refuses 2 and 4, and the search filter then refuses 5, which
    // leaves 1 and 3.
    EXPECT_EQ(Ids(results), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(fixedAsked, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(searchAsked, (std::vector<int32_t>{1, 3, 5}));
    EXPECT_TRUE(inactiveAsked.empty());
}
