/*
 * Checks how a name rule folds its text and how a search turns a record table into a filtered,
 * sorted result list. A search keeps the searchable records that its search filter and its fixed
 * filter both accept, then sorts them by a four-letter property code in either direction. Results,
 * selection and record rules refer to records by pointer, so later tests follow those pointers
 * when the table changes, a record is deleted or a whole database is replaced. The last two cases
 * go through static calls that reach all live searches, copies included.
 */
#include "core/Date.h"
#include "filters/DBRecordPropertyFilterRule.h"
#include "filters/NameRule.h"
#include "filters/PropertyFilterRule.h"
#include "filters/SearchData.h"
#include "support/CountingProgress.h"
#include "world/Language.h"
#include "PropertyRecordTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kRepu = vex::FourCC("repu");

// Reads the names in result order, so comparing the returned vector checks the sorting as well as
// which records were found.
std::vector<wxString> Names(const SearchData& search)
{
    std::vector<wxString> names;
    for (size_t i = 0; i < search.GetResults().GetCount(); ++i) {
        wxString name;
        search.GetResults().GetAt(i)->GetName(name);
        names.push_back(name);
    }
    return names;
}

// Asks for exactly one entry, so a search registered twice fails just like one that is absent. The
// pointer is compared as an address and not followed, which lets the copy test ask about a search
// it has deleted.
bool Registered(const SearchData* search)
{
    const std::vector<SearchData*>& registry = SearchData::GetRegistry();
    return std::count(registry.begin(), registry.end(), search) == 1;
}

// Runs the process in the plain C locale for the life of the object.
class CLocale
{
public:
    // Passing nullptr queries the locale without changing it. The answer is copied into a string
    // before the body switches to C, because a later setlocale call may overwrite the buffer it
    // points to.
    CLocale() : m_saved(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C"); }
    ~CLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

} // namespace

TEST(NameRule, FoldsTheSearchTextWhateverTheLocale)
{
    // In the C locale the standard case functions leave letters such as É alone, so the expected
    // "ecole" shows that folding does not depend on the process locale.
    CLocale plain;
    NameRule rule(wxString::FromUTF8("ÉCOLE"), false);
    EXPECT_EQ(rule.GetText(), wxString::FromUTF8("ÉCOLE"));
    EXPECT_EQ(rule.GetProcessedText(), "ecole");
    wxString label;
    EXPECT_TRUE(rule.GetLabel(label));
    EXPECT_EQ(label, "Name");
    EXPECT_EQ(rule.GetKind(), FilterRule::kStringKind);

    Language school;
    school.SetName(wxString::FromUTF8("École Normale"));
    Language other;
    other.SetName("Lycée");
    // The rule looks for its folded text anywhere in the folded name: "ecole" is found in "École
    // Normale" but not in "Lycée". A null record is refused rather than followed.
    EXPECT_TRUE(rule.Matches(&school));
    EXPECT_FALSE(rule.Matches(&other));
    EXPECT_FALSE(rule.Matches(nullptr));

    // SetText has to refresh the folded form along with the raw text. If the old "ecole" stayed
    // behind, the next check would still pass, since this name contains both words.
    rule.SetText(wxString::FromUTF8("NORMALE"));
    EXPECT_TRUE(rule.Matches(&school));
}

TEST(NameRule, ResetEmptiesTheTextAndCloneKeepsBothForms)
{
    NameRule rule(wxString::FromUTF8("Émile"), true);
    std::unique_ptr<FilterRule> clone(rule.Clone());
    // The cast holds because Clone of a NameRule yields a NameRule. The clone takes over the
    // hidden flag, the raw text and the folded text.
    auto* copy = static_cast<NameRule*>(clone.get());
    EXPECT_TRUE(copy->IsHidden());
    EXPECT_EQ(copy->GetText(), wxString::FromUTF8("Émile"));
    EXPECT_EQ(copy->GetProcessedText(), "emile");
    // Resetting the source after cloning shows that the two share no text: the source turns
    // inactive while the clone still filters.
    rule.Reset();
    EXPECT_FALSE(rule.IsActive());
    EXPECT_TRUE(copy->IsActive());
}

TEST(SearchData, SearchTextLivesInOneNameRule)
{
    SearchData search;
    EXPECT_EQ(search.GetSortKey(), vex::FourCC("name"));
    EXPECT_FALSE(search.IsDescending());
    // This count must be read before GetSearchText. A new search has no rules, and asking for its
    // text adds the name rule, so the same count is 1 two lines further on. SetSearchText then
    // reuses that rule instead of adding a second.
    EXPECT_EQ(search.GetSearchFilter().GetRuleCount(), 0u);
    EXPECT_EQ(search.GetSearchText(), "");
    ASSERT_EQ(search.GetSearchFilter().GetRuleCount(), 1u);
    search.SetSearchText(wxString::FromUTF8("ÉCOLE"));
    EXPECT_EQ(search.GetSearchFilter().GetRuleCount(), 1u);
    EXPECT_EQ(search.GetSearchText(), wxString::FromUTF8("ÉCOLE"));
    EXPECT_EQ(search.GetNameRule()->GetProcessedText(), "ecole");
    EXPECT_FALSE(search.GetNameRule()->IsHidden());
}

TEST(SearchData, SearchKeepsWhatBothFiltersAcceptAndSortsIt)
{
    PropertyRecordTable table;
    table.Add("Oslo")->Set("repu", PropertyValue::FromInt(5));
    table.Add("Bergen")->Set("repu", PropertyValue::FromInt(50));
    // Bodo matches the text "bo" as well as Boston does, so its absence from the results can come
    // only from the searchable flag.
    table.Add("Bodo")->m_searchable = false;
    table.Add("Boston")->Set("repu", PropertyValue::FromInt(500));

    SearchData search;
    search.SetTable(&table);
    search.SetSearchText("bo");
    CountingProgress progress;
    search.Search(&progress);
    EXPECT_EQ(Names(search), (std::vector<wxString>{"Boston"}));
    EXPECT_EQ(progress.messages, std::vector<wxString>{"Searching"});
    // Progress is sized by all four records of the table, the unsearchable one included, and is
    // stepped between records: three steps for four.
    EXPECT_EQ(progress.partCounts, std::vector<int32_t>{4});
    EXPECT_EQ(progress.partSteps, 3);

    // An empty text accepts every name, which leaves the reputation range as the deciding rule.
    // With the maximum lowered to 100, Oslo at 5 and Bergen at 50 pass and Boston at 500 is
    // refused. The list then comes out by name, not in the order the records were added.
    search.SetSearchText("");
    auto* range = new PropertyFilterRule(kRepu, "Reputation", 0, 1000, true);
    range->SetMax(100);
    search.GetFixedFilter().AddRule(range);
    search.Search(nullptr);
    EXPECT_EQ(Names(search), (std::vector<wxString>{"Bergen", "Oslo"}));
}

TEST(SearchData, TableChangesEmptyResultsButNotTheSelection)
{
    PropertyRecordTable table;
    PropertyRecord* oslo = table.Add("Oslo");
    SearchData search;
    // The result is added by hand while there is no table, so the unchanged count after Search
    // proves that it returns before clearing anything.
    search.AddResult(oslo);
    search.Search(nullptr);
    EXPECT_EQ(search.GetResults().GetCount(), 1u) << "no table: nothing happens";

    search.SetSelectedRecord(oslo);
    // Setting a table drops the results, which may belong to another table, but leaves the
    // selected record. The selection also survives a search that finds nothing, so it need not be
    // among the results.
    search.SetTable(&table);
    EXPECT_EQ(search.GetResults().GetCount(), 0u);
    EXPECT_EQ(search.GetSelectedRecord(), oslo);
    search.SetSearchText("nothing like it");
    search.Search(nullptr);
    EXPECT_EQ(search.GetResults().GetCount(), 0u);
    EXPECT_EQ(search.GetSelectedRecord(), oslo);
}

TEST(SearchData, ResultsHoldEachRecordOnce)
{
    PropertyRecord a("a");
    PropertyRecord b("b");
    SearchData search;
    EXPECT_TRUE(search.AddResult(&a));
    // A second add of the same record returns false and leaves the list as it was.
    EXPECT_FALSE(search.AddResult(&a));
    EXPECT_TRUE(search.AddResult(&b));
    search.SetSelectedRecord(&a);
    // Removing a result clears the selection only when it is the selected record: dropping b
    // leaves a selected, dropping a resets the selection to null.
    search.RemoveResult(&b);
    EXPECT_EQ(search.GetSelectedRecord(), &a);
    search.RemoveResult(&a);
    EXPECT_EQ(search.GetSelectedRecord(), nullptr);
    EXPECT_EQ(search.GetResults().GetCount(), 0u);
}

TEST(SearchData, SortsByReputationWithTheMissingValueLastAscending)
{
    PropertyRecordTable table;
    // The records are added in an order that matches neither expected list, so a sort that did
    // nothing would fail in both directions.
    table.Add("none");
    table.Add("high")->Set("repu", PropertyValue::FromInt(9000));
    table.Add("low")->Set("repu", PropertyValue::FromInt(-3));
    table.Add("mid")->Set("repu", PropertyValue::FromInt(40));

    struct Case
    {
        bool descending;
        std::vector<wxString> order;
    };
    // Ascending runs -3, 40, 9000 and then the record without a value. Descending is the exact
    // mirror, so the missing value moves to the front instead of staying last.
    const Case cases[] = {
        {false, {"low", "mid", "high", "none"}},
        {true, {"none", "high", "mid", "low"}},
    };
    for (const Case& c : cases) {
        SearchData search;
        search.SetTable(&table);
        search.SetSortKey(kRepu);
        search.SetDescending(c.descending);
        search.Search(nullptr);
        EXPECT_EQ(Names(search), c.order) << c.descending;
    }
}

TEST(SearchData, SortsNamesWithoutRegardToCaseOrAccents)
{
    CLocale plain;
    PropertyRecordTable table;
    for (const char* name : {"Zoë", "emma", "Ángel", "Émile", "Eddie", "zoe", "Øystein", "ÆLFRIC"})
        table.Add(wxString::FromUTF8(name));
    SearchData search;
    search.SetTable(&table);
    search.Search(nullptr);
    std::vector<wxString> names = Names(search);
    ASSERT_EQ(names.size(), 8u);
    // The order follows the folded spellings: aelfric, angel, eddie, emile, emma, oystein. Æ
    // counts as "ae", which puts it before "an", and Ø counts as "o". By plain character codes the
    // accented names would land after all the others.
    const std::vector<wxString> first = {wxString::FromUTF8("ÆLFRIC"), wxString::FromUTF8("Ángel"), "Eddie",
                                         wxString::FromUTF8("Émile"), "emma", wxString::FromUTF8("Øystein")};
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.begin() + 6), first);
    // The two Zoes differ only in accent: they sort together at the end.
    std::vector<wxString> last(names.begin() + 6, names.end());
    // The two names tie under folding, so the test sorts them itself and makes no demand on their
    // order. Plain comparison puts the capital Z first.
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<wxString>{wxString::FromUTF8("Zoë"), "zoe"}));
}

// Many records name the same one (the players of a club): they sort by
// its name as it is when the sort runs, in their table order among
// themselves.
TEST(SearchData, RecordsNamingTheSameRecordSortByItsNameAtEachSort)
{
    // The club records live outside the table and are declared before it, so the pointers held by
    // the people stay valid for the whole test.
    PropertyRecord town("Town");
    PropertyRecord city(wxString::FromUTF8("Ålborg"));
    PropertyRecordTable table;
    const struct
    {
        const char* name;
        PropertyRecord* club;
    } people[] = {{"t1", &town}, {"c1", &city}, {"n1", nullptr}, {"t2", &town}, {"c2", &city}, {"t3", &town}};
    for (const auto& person : people)
        table.Add(person.name)->Set("club", PropertyValue::FromRecord(person.club));
    SearchData search;
    search.SetTable(&table);
    search.SetSortKey(vex::FourCC("club"));
    search.Search(nullptr);
    // A null club counts as a value and sorts first, unlike a property that is missing altogether,
    // which sorts last. Ålborg comes before Town because Å folds to "a".
    EXPECT_EQ(Names(search), (std::vector<wxString>{"n1", "c1", "c2", "t1", "t2", "t3"}));

    // The rename happens without a new search, so SortResults must read the club name afresh. A
    // key kept from the first sort would leave Ålborg's people ahead of Town's, although "Village"
    // now belongs after it.
    city.m_name = "Village";
    search.SortResults();
    EXPECT_EQ(Names(search), (std::vector<wxString>{"n1", "t1", "t2", "t3", "c1", "c2"}));
    // Descending reverses the clubs but not the people within a club: c1 still precedes c2.
    // Reversing the finished ascending list would break this.
    search.SetDescending(true);
    search.SortResults();
    EXPECT_EQ(Names(search), (std::vector<wxString>{"c1", "c2", "t1", "t2", "t3", "n1"}));
}

// A column that mixes every kind of value, and lacks it for some records,
// must still give an order the sort can rely on: no record before itself,
// answers that agree both ways round, and transitive both for "before" and
// for "equal".
TEST(SearchData, MixedColumnsSortByATotalOrder)
{
    PropertyRecord target("Target");
    PropertyRecord other(wxString::FromUTF8("Ålesund"));
    // Besides ordinary values the list holds the awkward ones: an empty string, a null record, an
    // invalid date and an empty value. "abc" and "ÀBC" fold alike and supply a tie between
    // different strings.
    const PropertyValue values[] = {
        PropertyValue::FromInt(7),
        PropertyValue::FromInt(-7),
        PropertyValue::FromString(""),
        PropertyValue::FromString("abc"),
        PropertyValue::FromString(wxString::FromUTF8("ÀBC")),
        PropertyValue::FromString("zz"),
        PropertyValue::FromRecord(&target),
        PropertyValue::FromRecord(&other),
        PropertyValue::FromRecord(nullptr),
        PropertyValue::FromBool(true),
        PropertyValue::FromBool(false),
        PropertyValue::FromDate(wxDateTime(1, wxDateTime::Jan, 2007)),
        PropertyValue::FromDate(wxDateTime(1, wxDateTime::Jan, 1999)),
        PropertyValue::FromDate(wxDateTime()),
        PropertyValue(),
    };
    PropertyRecordTable table;
    for (const PropertyValue& value : values)
        table.Add("r")->Set("repu", value);
    // These two records have no such property at all, which is different from holding an empty
    // value. They bring the table to 17 records.
    table.Add("missing");
    table.Add("missing too");
    const size_t count = table.GetCount();

    for (bool descending : {false, true}) {
        SearchData search;
        search.SetSortKey(kRepu);
        search.SetDescending(descending);
        // CompareRecords may return any integer, so the answer is reduced to its sign before one
        // direction is compared with the negated other. It needs the sort key and direction but no
        // table, which is set further down.
        auto cmp = [&](size_t a, size_t b) {
            const int answer = search.CompareRecords(table.GetAt(static_cast<int32_t>(a)),
                                                     table.GetAt(static_cast<int32_t>(b)));
            return answer < 0 ? -1 : (answer > 0 ? 1 : 0);
        };
        for (size_t a = 0; a < count; ++a) {
            EXPECT_EQ(cmp(a, a), 0) << a;
            for (size_t b = 0; b < count; ++b) {
                EXPECT_EQ(cmp(a, b), -cmp(b, a)) << a << " " << b;
                for (size_t c = 0; c < count; ++c) {
                    // Using "not after" instead of "before" covers ties too. If a equals b and b
                    // equals c, this check and the same one with the roles reversed together force
                    // a to equal c.
                    if (cmp(a, b) <= 0 && cmp(b, c) <= 0) {
                        EXPECT_LE(cmp(a, c), 0) << a << " " << b << " " << c;
                    }
                }
            }
        }

        search.SetTable(&table);
        search.Search(nullptr);
        ASSERT_EQ(search.GetResults().GetCount(), count);
        for (size_t i = 1; i < count; ++i)
            EXPECT_LE(search.CompareRecords(search.GetResults().GetAt(i - 1), search.GetResults().GetAt(i)), 0) << i;
        // Ascending puts the two missing records in places 15 and 16 of 17, so the first of them
        // is at count - 2. Descending puts them at the front, hence place 0.
        const size_t missingAt = descending ? 0 : count - 2;
        wxString name;
        search.GetResults().GetAt(missingAt)->GetName(name);
        EXPECT_TRUE(name.StartsWith("missing")) << descending;
    }
}

TEST(SearchData, CopiesAreRegisteredOnTheirOwnWithTheirOwnRules)
{
    PropertyRecord a("a");
    // Allocated on the heap so that it can be deleted while the copy is still alive. The copy must
    // then keep its own registry entry and a usable name rule.
    auto* original = new SearchData;
    original->SetSearchText("x");
    original->AddResult(&a);
    original->SetSelectedRecord(&a);
    original->SetSortKey(kRepu);
    original->SetDescending(true);
    SearchData copy(*original);
    EXPECT_TRUE(Registered(original));
    EXPECT_TRUE(Registered(&copy));
    EXPECT_NE(copy.GetNameRule(), original->GetNameRule());
    EXPECT_EQ(copy.GetSearchText(), "x");
    EXPECT_EQ(copy.GetSelectedRecord(), &a);
    EXPECT_EQ(copy.GetResults().GetCount(), 1u);
    EXPECT_EQ(copy.GetSortKey(), kRepu);
    EXPECT_TRUE(copy.IsDescending());
    delete original;
    EXPECT_FALSE(Registered(original));
    EXPECT_TRUE(Registered(&copy));
    copy.SetSearchText("y");
    EXPECT_EQ(copy.GetSearchText(), "y");
}

TEST(SearchData, DeletedRecordLeavesEveryLiveSearch)
{
    PropertyRecord club("Club");
    PropertyRecord keeper("Keeper");
    // Builds a new rule per call, because each filter below is given a rule object of its own. The
    // test does not delete the rules after handing them over.
    auto recordRule = [&](DatabaseRecord* selected) {
        auto* rule = new DBRecordPropertyFilterRule(vex::FourCC("club"), "Club", nullptr, false);
        rule->SetRecord(selected);
        return rule;
    };
    SearchData first;
    SearchData second;
    for (SearchData* search : {&first, &second}) {
        search->AddResult(&keeper);
        search->AddResult(&club);
        search->SetSelectedRecord(&club);
        search->GetSearchFilter().AddRule(recordRule(&club));
        search->GetFixedFilter().AddRule(recordRule(&club));
        search->GetFixedFilter().AddRule(recordRule(&keeper));
    }

    SearchData::RemoveRecordFromAllSearches(&club);
    for (SearchData* search : {&first, &second}) {
        EXPECT_EQ(search->GetSelectedRecord(), nullptr);
        ASSERT_EQ(search->GetResults().GetCount(), 1u);
        EXPECT_EQ(search->GetResults().GetAt(0), &keeper);
        // The rule that named the deleted record turns inactive but stays in its place. That is
        // why the keeper rule can still be read at index 1, with its record untouched.
        EXPECT_FALSE(search->GetSearchFilter().GetRule(0)->IsActive());
        EXPECT_FALSE(search->GetFixedFilter().GetRule(0)->IsActive());
        auto* other = static_cast<DBRecordFilterRule*>(search->GetFixedFilter().GetRule(1));
        EXPECT_EQ(other->GetRecord(), &keeper);
    }
    // A record nothing refers to changes nothing.
    PropertyRecord stranger("Stranger");
    SearchData::RemoveRecordFromAllSearches(&stranger);
    EXPECT_EQ(first.GetResults().GetCount(), 1u);
}

TEST(SearchData, ALoadLeavesNoLiveSearchHoldingRecordsOfTheOldDatabase)
{
    PropertyRecordTable table;
    PropertyRecord* club = table.Add("Clever");
    PropertyRecord* keeper = table.Add("Keeper");
    auto recordRule = [](DatabaseRecord* selected) {
        auto* rule = new DBRecordPropertyFilterRule(vex::FourCC("club"), "Club", nullptr, false);
        rule->SetRecord(selected);
        return rule;
    };
    SearchData first;
    SearchData second;
    for (SearchData* search : { &first, &second }) {
        search->SetTable(&table);
        // Both names, Clever and Keeper, contain an "e", so each search starts with two results.
        search->SetSearchText("e");
        search->SetSortKey(kRepu);
        search->SetDescending(true);
        search->Search(nullptr);
        ASSERT_EQ(search->GetResults().GetCount(), 2u);
        search->SetSelectedRecord(club);
        search->GetSearchFilter().AddRule(recordRule(club));
        search->GetFixedFilter().AddRule(recordRule(keeper));
    }

    SearchData::ForgetRecordsInAllSearches();
    for (SearchData* search : { &first, &second }) {
        EXPECT_EQ(search->GetResults().GetCount(), 0u);
        EXPECT_EQ(search->GetSelectedRecord(), nullptr);
        for (Filter* filter : { &search->GetSearchFilter(), &search->GetFixedFilter() }) {
            // The record rule was added after the name rule, so it is the last one in the search
            // filter; in the fixed filter it is the sole rule. The checked cast guards that
            // assumption before the record is read.
            auto* rule = dynamic_cast<DBRecordFilterRule*>(filter->GetRule(filter->GetRuleCount() - 1));
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(rule->GetRecord(), nullptr);
        }
        // What the user asked for stays, to be searched in the new database.
        EXPECT_EQ(search->GetSearchText(), "e");
        EXPECT_EQ(search->GetTable(), &table);
        EXPECT_EQ(search->GetSortKey(), kRepu);
        EXPECT_TRUE(search->IsDescending());
    }
    // Finding both records again shows that the emptied record rules no longer filter. Had they
    // gone on asking for a club, neither record would pass, as neither has one set.
    first.Search(nullptr);
    EXPECT_EQ(first.GetResults().GetCount(), 2u);
}
