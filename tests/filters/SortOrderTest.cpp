// Every sort key a list offers orders its records as the sort rule says:
// numbers by value, texts and records' names without regard to case or
// accents, dates by time, each direction the reverse of the other; a record
// without a record there has an empty name, a text may be empty, a date
// that is not set sorts after the dates that are, and a record that holds
// no value at all sorts last ascending and first descending. Equal values
// keep the order of the list in both directions.
#include "DistinctRecords.h"
#include "PropertyTables.h"

#include "core/DBRecordArray.h"
#include "core/FoldedText.h"
#include "database/Database.h"
#include "filters/SearchData.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "people/StageNameTable.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"
#include "world/WeatherTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a record gives a sort by one key, as the rule orders it.
struct SortValue
{
    const DatabaseRecord* record = nullptr;
    bool answered = false;
    PropertyValue value;
};

// The order of the kinds of value when one key gives several (a stadium's
// nation is a record, or the number 0 without a city): numbers, flags,
// dates, records, texts, values of no kind.
int KindRank(const PropertyValue& value)
{
    switch (value.GetKind()) {
    case PropertyValue::kInteger: return 0;
    case PropertyValue::kBoolean: return 1;
    case PropertyValue::kDate: return 2;
    case PropertyValue::kRecord: return 3;
    case PropertyValue::kString: return 4;
    case PropertyValue::kNone: return 5;
    }
    return 5;
}

wxString Folded(const wxString& text)
{
    wxString folded;
    LowerCaseFoldAccents(text, folded);
    return folded;
}

wxString NameOf(const DatabaseRecord* record)
{
    wxString name;
    if (record != nullptr)
        record->GetName(name);
    return name;
}

// The rule, ascending: true when a sorts before b.
bool Before(const SortValue& a, const SortValue& b)
{
    if (a.answered != b.answered)
        return a.answered;
    if (!a.answered)
        return false;
    const PropertyValue& x = a.value;
    const PropertyValue& y = b.value;
    if (KindRank(x) != KindRank(y))
        return KindRank(x) < KindRank(y);
    switch (x.GetKind()) {
    case PropertyValue::kInteger: return x.GetInt() < y.GetInt();
    case PropertyValue::kString: return Folded(x.GetString()) < Folded(y.GetString());
    case PropertyValue::kRecord: return Folded(NameOf(x.GetRecord())) < Folded(NameOf(y.GetRecord()));
    case PropertyValue::kDate:
        if (!x.GetDate().IsValid() || !y.GetDate().IsValid())
            return x.GetDate().IsValid() && !y.GetDate().IsValid();
        return x.GetDate().IsEarlierThan(y.GetDate());
    case PropertyValue::kBoolean:
    case PropertyValue::kNone: return false;
    }
    return false;
}

// Whether the value is one of those the rule places at an end: none at
// all, no record, an empty text, a date not set.
bool HoldsNoValue(const SortValue& sort)
{
    const PropertyValue& value = sort.value;
    return !sort.answered || (value.IsRecord() && value.GetRecord() == nullptr) ||
           (value.IsString() && value.GetString().empty()) || (value.IsDate() && !value.GetDate().IsValid());
}

std::string Names(const std::vector<const DatabaseRecord*>& records)
{
    std::string text;
    for (const DatabaseRecord* record : records)
        text += " " + std::to_string(record->GetUniqueID());
    return text;
}

// Sorts the records by the key both ways through a search, and expects the
// orders the rule gives; answers whether a record holding no value was
// among them.
bool ExpectSortedByRule(const std::vector<DatabaseRecord*>& records, const char* key)
{
    const uint32_t code = property_table::Code(key);
    std::vector<SortValue> values;
    bool valueless = false;
    for (DatabaseRecord* record : records) {
        SortValue sort;
        sort.record = record;
        sort.answered = record->GetPropertyWithoutAccents(code, sort.value);
        valueless = valueless || HoldsNoValue(sort);
        values.push_back(sort);
    }
    for (const bool descending : {false, true}) {
        std::vector<SortValue> expected = values;
        std::stable_sort(expected.begin(), expected.end(), [descending](const SortValue& a, const SortValue& b) {
            return descending ? Before(b, a) : Before(a, b);
        });
        std::vector<const DatabaseRecord*> wanted;
        for (const SortValue& sort : expected)
            wanted.push_back(sort.record);

        SearchData search;
        DBRecordArray results;
        for (DatabaseRecord* record : records)
            results.Add(record);
        search.SetResults(results);
        search.SetSortKey(code);
        search.SetDescending(descending);
        search.SortResults();
        std::vector<const DatabaseRecord*> sorted;
        for (size_t i = 0; i < search.GetResults().GetCount(); ++i)
            sorted.push_back(search.GetResults().GetAt(i));
        EXPECT_EQ(sorted, wanted) << key << (descending ? " descending" : " ascending") << ": sorted"
                                  << Names(sorted) << ", the rule gives" << Names(wanted);
    }
    return valueless;
}

template <class T> std::vector<DatabaseRecord*> FirstOf(const BaseDatabaseTable* table, size_t count)
{
    std::vector<DatabaseRecord*> records;
    for (uint32_t i = 0; table != nullptr && i < table->GetCount() && records.size() < count; ++i)
        if (auto* record = dynamic_cast<T*>(table->GetRecord(static_cast<int32_t>(i))))
            records.push_back(record);
    return records;
}

using SortOrder = DistinctRecords;

// A handful of each listed kind, one record of each stripped of its links
// (and a person of the date of birth that gives the age, a staff member
// of the ratings of a player), sorted by every column of the kind's list.
TEST_F(SortOrder, EveryListedColumnOrdersByTheRule)
{
    constexpr size_t kHandful = 7;
    std::map<std::string, std::vector<DatabaseRecord*>> kinds;

    std::vector<DatabaseRecord*> people = FirstOf<ActualPerson>(Db().GetPersonTable(), kHandful);
    ASSERT_EQ(people.size(), kHandful);
    auto* loose = static_cast<ActualPerson*>(people[2]);
    loose->SetNation(nullptr);
    loose->SetContractedTeam(nullptr);
    loose->SetDateOfBirth(ShortDate());
    // Ages, abilities and positions apart, so that the order is the rule's
    // and not the list's.
    for (size_t i = 0; i < people.size(); ++i) {
        auto* person = static_cast<ActualPerson*>(people[i]);
        if (person != loose)
            person->SetDateOfBirth(ShortDate(100, static_cast<uint16_t>(1970 + 3 * ((i * 5) % kHandful))));
    }
    kinds["People"] = people;

    std::vector<DatabaseRecord*> clubs = FirstOf<Club>(Db().GetClubTable(), kHandful);
    auto* bare = static_cast<Club*>(clubs[3]);
    bare->SetNation(nullptr);
    bare->SetDivision(nullptr);
    kinds["Club"] = clubs;
    std::vector<DatabaseRecord*> teams;
    for (DatabaseRecord* club : clubs)
        if (Team* team = static_cast<Club*>(club)->GetMainTeam())
            teams.push_back(team);
    kinds["Team"] = teams;

    std::vector<DatabaseRecord*> nations = FirstOf<Nation>(Db().GetNationTable(), kHandful);
    static_cast<Nation*>(nations[1])->SetContinent(nullptr);
    if (Team* team = static_cast<Nation*>(nations[1])->GetMainTeam())
        team->SetStadium(nullptr);
    kinds["Nation"] = nations;

    std::vector<DatabaseRecord*> cities = FirstOf<City>(Db().GetCityTable(), kHandful);
    static_cast<City*>(cities[4])->SetNation(nullptr);
    kinds["City"] = cities;

    std::vector<DatabaseRecord*> competitions = FirstOf<Competition>(Db().GetCompetitionTable(), kHandful);
    static_cast<Competition*>(competitions[0])->SetNation(nullptr);
    static_cast<Competition*>(competitions[0])->SetContinent(nullptr);
    kinds["Competition"] = competitions;

    std::vector<DatabaseRecord*> stadiums = FirstOf<Stadium>(Db().GetStadiumTable(), kHandful);
    static_cast<Stadium*>(stadiums[2])->SetCity(nullptr);
    kinds["Stadium"] = stadiums;

    std::vector<DatabaseRecord*> sources = FirstOf<MediaSource>(Db().GetMediaSourceTable(), kHandful);
    static_cast<MediaSource*>(sources[1])->SetArea(nullptr);
    static_cast<MediaSource*>(sources[1])->SetType(200); // no label: an empty text
    kinds["MediaSource"] = sources;

    std::vector<DatabaseRecord*> languages = FirstOf<Language>(Db().GetLanguageTable(), kHandful);
    static_cast<Language*>(languages[0])->SetNation(nullptr);
    kinds["Language"] = languages;

    std::vector<DatabaseRecord*> awards = FirstOf<Award>(Db().GetAwardTable(), kHandful);
    static_cast<Award*>(awards[1])->SetNation(nullptr);
    static_cast<Award*>(awards[1])->SetCompetition(nullptr);
    kinds["Award"] = awards;

    kinds["Injury"] = FirstOf<DatabaseRecord>(Db().GetInjuryTable(), kHandful);
    kinds["Continent"] = FirstOf<DatabaseRecord>(Db().GetContinentTable(), kHandful);
    kinds["Weather"] = FirstOf<DatabaseRecord>(Db().GetWeatherTable(), kHandful);
    kinds["StageName"] = FirstOf<DatabaseRecord>(Db().GetStageNameTable(), kHandful);
    kinds["Region"] = FirstOf<DatabaseRecord>(Db().GetRegionTable(), kHandful);

    // The columns whose records the rule places at an end: the handful
    // holds one without a value there.
    const std::vector<std::string> valueless = {"People nati", "People club", "People age ", "People plpo",
                                                "People pcra", "People ppta", "Club nati",  "Club divi",
                                                "Nation cont", "Nation stad", "City nati",  "Competition nati",
                                                "Competition cont", "Stadium city", "MediaSource area",
                                                "MediaSource mdty", "Language nati", "Award divi", "Award nati",
                                                "Team divi"};
    for (const ListedColumn& column : ListedColumns()) {
        const std::string name = column.kind + " " + column.code;
        SCOPED_TRACE(name);
        const auto kind = kinds.find(column.kind);
        ASSERT_NE(kind, kinds.end()) << "no records of the kind";
        ASSERT_GE(kind->second.size(), 3u);
        const bool holdsNone = ExpectSortedByRule(kind->second, column.code.c_str());
        if (std::find(valueless.begin(), valueless.end(), name) != valueless.end()) {
            EXPECT_TRUE(holdsNone) << "no record without a value";
        }
    }
}

// The capacity changes of a stadium are listed by date; a change whose
// date is not set comes after the dated ones.
TEST_F(SortOrder, ChangesByDateWithTheUndatedAfterTheDated)
{
    std::vector<std::unique_ptr<StadiumChange>> changes;
    const ShortDate dates[] = {ShortDate(40, 2009), ShortDate(400, 2008), ShortDate(300, 2001),
                               ShortDate(10, 2009), ShortDate(-5, 2005), ShortDate(200, 1999)};
    std::vector<DatabaseRecord*> records;
    for (const ShortDate& date : dates) {
        changes.emplace_back(new StadiumChange);
        changes.back()->SetChangeDate(date);
        records.push_back(changes.back().get());
    }
    EXPECT_TRUE(ExpectSortedByRule(records, "date"));
    // Pinned: 1999, 2001, 2009 day 10, 2009 day 40, then the two undated in
    // the list's order; descending the other way round.
    SearchData search;
    DBRecordArray results;
    for (DatabaseRecord* record : records)
        results.Add(record);
    search.SetResults(results);
    search.SetSortKey(property_table::Code("date"));
    search.SortResults();
    const size_t ascending[] = {5, 2, 3, 0, 1, 4};
    for (size_t i = 0; i < std::size(ascending); ++i)
        EXPECT_EQ(search.GetResults().GetAt(i), records[ascending[i]]) << i;
}

} // namespace
