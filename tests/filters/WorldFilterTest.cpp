/*
 * Holds the filters of the world's records to a hand-written table and probes a few of their rules
 * one by one. MakeFilters pairs a factory for a filter with the rules it should list, and two
 * tests walk that table: one compares labels, kinds, tables, codes and bounds by position, the
 * other sets each list rule and offers it foreign records. The remaining tests build records in
 * memory, set a rule and ask Matches. They share no state, but those that fetch a rule by its
 * index and cast it rely on the order the table pins.
 */
#include "filters/AwardFilter.h"
#include "filters/CityFilter.h"
#include "filters/ClubFilter.h"
#include "filters/CompetitionFilter.h"
#include "filters/DBRecordPropertyFilterRule.h"
#include "filters/InjuryCategoryFilterRule.h"
#include "filters/InjuryFilter.h"
#include "filters/LanguageFilter.h"
#include "filters/MediaSourceFilter.h"
#include "filters/NationFilter.h"
#include "filters/PropertyFilterRule.h"
#include "filters/BooleanPropertyFilterRule.h"
#include "filters/StadiumFilter.h"
#include "filters/StadiumUsedByNationalTeamFilterRule.h"
#include "core/BaseDatabaseTable.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Injury.h"
#include "world/InjuryLabels.h"
#include "world/Language.h"
#include "world/MediaSource.h"
#include "world/Stadium.h"
#include "PropertyRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One-letter names for the rule kinds keep a table row short enough to read as one entry.
constexpr int R = FilterRule::kMinMaxKind;
constexpr int D = FilterRule::kRecordKind;
constexpr int B = FilterRule::kBooleanKind;
constexpr int L = FilterRule::kListKind;

// The limits of a range rule are its field's whole type range; a 32-bit
// unsigned field stops where a property's value does.
constexpr int32_t kS8Low = INT8_MIN;
constexpr int32_t kS8 = INT8_MAX;
// Unsigned fields start at 0, so only their upper limit has a name and the rows write the 0 out.
constexpr int32_t kU8 = UINT8_MAX;
constexpr int32_t kS16Low = INT16_MIN;
constexpr int32_t kS16 = INT16_MAX;
constexpr int32_t kU16 = UINT16_MAX;
constexpr int32_t kS32Low = INT32_MIN;
constexpr int32_t kS32 = INT32_MAX;

// One rule as the kind's table lists it: for ranges the bounds (the range
// of the field's type), for record rules the record type of the table
// offered.
struct RuleRow
{
    // Compared with the rule's own label as it stands, and put into failure messages to tell which
    // row broke.
    const char* label;
    int kind;
    const char* code; // null for a kind's own rule
    // For a record rule this is a table type, so Nation's "cont" with 8 expects a table of type 8.
    // Boolean and list rows put 0 in both numbers, and no check reads them there.
    int32_t lowest;
    int32_t highest;
};

struct FilterRow
{
    const char* name;
    // A factory rather than a stored filter, so that a test that sets rules works on its own fresh
    // one.
    std::function<Filter()> make;
    // The filter's kind, numbered as the table types are: the City row has kind 9, and a rule that
    // offers cities expects table type 9.
    int32_t kind;
    std::vector<RuleRow> rules;
};

// Packs the first four characters into one number, the first in the highest byte: "city" gives
// 0x63697479. The text must have at least four characters, as nothing checks its length.
uint32_t Code(const char* text)
{
    // Going through uint8_t first keeps a negative char from filling the higher bytes with ones,
    // and widening before the shift keeps the top byte out of a signed int's sign bit.
    return (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8) | static_cast<uint8_t>(text[3]);
}

// The order of the rules within a row is part of the expectation, since they are compared by
// index. Rules may share a code: the first five of MediaSource all read "area" and differ in label
// and table type, so the code alone does not tell them apart.
std::vector<FilterRow> MakeFilters()
{
    return {
        {"Nation", [] { return NationFilter(); }, 6,
         {{"CapitalCity", D, "cpci", 9, 0}, {"Continent", D, "cont", 8, 0}, {"NationalStadium", D, "stad", 11, 0},
          {"Reputation", R, "repu", 0, kU16}, {"LeagueStandard", R, "lgst", kS8Low, kS8},
          {"FIFAFullMember", B, "fifm", 0, 0}, {"FIFARankingPoints", R, "ffrp", 0, kU16},
          {"EconomicFactor", R, "ecfa", kS8Low, kS8}, {"YearsToGainNationality", R, "ytgn", kS8Low, kS8},
          {"EECNation", B, "eecm", 0, 0}, {"Attacking", R, "tatt", kS8Low, kS8}, {"Depth", R, "tdep", kS8Low, kS8},
          {"Directness", R, "tdir", kS8Low, kS8}, {"Flamboyancy", R, "tfla", kS8Low, kS8}, {"Flexibility", R, "tfle", kS8Low, kS8},
          {"FreeRoles", R, "tfrr", kS8Low, kS8}, {"Marking", R, "tmar", kS8Low, kS8}, {"Offside", R, "toff", kS8Low, kS8},
          {"Pressing", R, "tpre", kS8Low, kS8}, {"SittingBack", R, "tsib", kS8Low, kS8}, {"Tempo", R, "ttmp", kS8Low, kS8},
          {"UseOfPlaymaker", R, "tuop", kS8Low, kS8}, {"Width", R, "twid", kS8Low, kS8},
          {"StateOfDevelopment", L, nullptr, 0, 0}, {"GameImportance", L, nullptr, 0, 0}}},
        {"City", [] { return CityFilter(); }, 9,
         {{"Nation", D, "nati", 6, 0}, {"Language", D, "lang", 15, 0}, {"Attraction", R, "attr", 0, kU8},
          {"Altitude", R, "alti", kS16Low, kS16}, {"Weather", D, "weat", 12, 0}}},
        {"Competition", [] { return CompetitionFilter(); }, 10,
         {{"Nation", D, "nati", 6, 0}, {"Continent", D, "cont", 8, 0}, {"Reputation", R, "repu", 0, kU16}}},
        {"Stadium", [] { return StadiumFilter(); }, 11,
         {{"City", D, "city", 9, 0}, {"Nation", D, "nati", 6, 0}, {"Owner", D, "ownr", 4, 0},
          {"NearbyStadium", D, "nbst", 11, 0}, {"Capacity", R, "capa", 0, kS32},
          {"ExpansionCapacity", R, "expc", 0, kS32}, {"SeatingCapacity", R, "seac", 0, kS32},
          {"UsedCapacity", R, "usec", 0, kS32}, {"PitchLength", R, "piln", 0, kU16},
          {"PitchWidth", R, "piwi", 0, kU16}, {"Decay", R, "dcay", 0, kU8}, {"PitchType", L, nullptr, 0, 0},
          {"State", L, nullptr, 0, 0}, {"UsedByNationalTeam", L, nullptr, 0, 0},
          {"UsedByNationalU21Team", L, nullptr, 0, 0}, {"IsCovered", B, "iscv", 0, 0},
          {"HasUndersoilHeating", B, "hush", 0, 0}}},
        {"Injury", [] { return InjuryFilter(); }, 13,
         {{"MinimumDays", R, "mida", 0, kU16}, {"ExtraDays", R, "exda", 0, kU16}, {"InactiveRatio", R, "inrt", kS8Low, kS8},
          {"MatchInjuryPercentage", R, "mtin", 0, kU8}, {"GoalkeeperPercentage", R, "gkpc", 0, kU8},
          {"CentralDefenderPercentage", R, "cdpc", 0, kU8}, {"IsRecurring", B, "recu", 0, 0},
          {"IsContagious", B, "cntg", 0, 0}, {"TreatedByPhysio", B, "tbph", 0, 0},
          {"TreatedBySpecialist", B, "tbsp", 0, 0}, {"TreatedWithInjection", B, "twij", 0, 0},
          {"TreatedWithIsolation", B, "twis", 0, 0}, {"Category", L, nullptr, 0, 0}, {"Cause", L, nullptr, 0, 0},
          {"Seriousness", L, nullptr, 0, 0}, {"AgeRule", L, nullptr, 0, 0}, {"CommonSeason", L, nullptr, 0, 0}}},
        {"MediaSource", [] { return MediaSourceFilter(); }, 14,
         {{"Club", D, "area", 4, 0}, {"City", D, "area", 9, 0}, {"Nation", D, "area", 6, 0},
          {"Continent", D, "area", 8, 0}, {"Competition", D, "area", 10, 0}, {"Type", L, nullptr, 0, 0},
          {"Period", L, nullptr, 0, 0}, {"Scope", L, nullptr, 0, 0}}},
        {"Language", [] { return LanguageFilter(); }, 15,
         {{"Nation", D, "nati", 6, 0}, {"Influence", R, "infl", kS8Low, kS8}, {"Difficulty", R, "diff", kS8Low, kS8}}},
        {"Award", [] { return AwardFilter(); }, 16,
         {{"Nation", D, "nati", 6, 0}, {"Continent", D, "cont", 8, 0}, {"Competition", D, "divi", 10, 0},
          {"Reputation", R, "repu", 0, kU16}, {"NationalReputation", R, "ntrp", 0, kU16},
          {"WinnerHomeReputation", R, "wnhr", 0, kU8}, {"WinnerWorldReputation", R, "wnwr", 0, kU8}}},
        {"Club", [] { return ClubFilter(); }, 4,
         {{"Nation", D, nullptr, 6, 0}, {"Reputation", R, "repu", 0, kU16}, {"Morale", R, "mora", kS8Low, kS8},
          {"Division", D, nullptr, 10, 0}, {"Stadium", D, nullptr, 11, 0}, {"ContinentalCup", D, nullptr, 10, 0},
          {"YouthAcademy", B, nullptr, 0, 0}, {"YouthSetup", R, "yost", kS8Low, kS8}, {"Training", R, "trai", kS8Low, kS8},
          {"HardcoreFansPercentage", R, "hcfp", kS8Low, kS8}, {"YearFounded", R, "yefn", 0, kU16},
          {"Attendance", R, "attn", kS32Low, kS32}, {"MinimumAttendance", R, "miat", kS32Low, kS32},
          {"MaximumAttendance", R, "maat", kS32Low, kS32}, {"Balance", R, "bkbl", kS32Low, kS32},
          {"TransferBudget", R, "trnb", kS32Low, kS32}, {"WageBudget", R, "wgbg", kS32Low, kS32},
          {"FutureIncome", R, "ftri", kS32Low, kS32}, {"StadiumRental", R, "strn", kS32Low, kS32},
          {"City", D, nullptr, 9, 0}, {"Status", L, nullptr, 0, 0}, {"PLC", B, nullptr, 0, 0},
          {"SugarDaddy", B, nullptr, 0, 0}, {"Debt", B, nullptr, 0, 0}}},
    };
}

} // namespace

// Walks the rules of a filter and the rows of the table in step, so a rule that is added, dropped
// or moved fails here until the table follows.
TEST(RecordFilters, ListTheirRulesInDialogOrder)
{
    for (const FilterRow& row : MakeFilters()) {
        const Filter filter = row.make();
        EXPECT_EQ(filter.GetKind(), row.kind) << row.name;
        // Must stop the test on a mismatch: the loop runs to the filter's count and would index
        // past the end of a shorter row.
        ASSERT_EQ(filter.GetRuleCount(), row.rules.size()) << row.name;
        for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
            const RuleRow& rule = row.rules[i];
            const FilterRule* actual = filter.GetRule(i);
            const std::string where = std::string(row.name) + " " + rule.label;
            wxString label;
            EXPECT_TRUE(actual->GetLabel(label)) << where;
            EXPECT_EQ(label, rule.label) << where;
            EXPECT_EQ(actual->GetKind(), rule.kind) << where;
            EXPECT_FALSE(actual->IsHidden()) << where;
            // A new filter starts with no rule switched on, which the test of fresh filters below
            // builds on.
            EXPECT_FALSE(actual->IsActive()) << where;
            if (rule.kind == D) {
                const BaseDatabaseTable* table = static_cast<const DBRecordFilterRule*>(actual)->GetTable();
                ASSERT_NE(table, nullptr) << where;
                EXPECT_EQ(table->GetTableType(), rule.lowest) << where;
            }
            // Without a code there is no property to compare, so label, kind, flags and, for a
            // record rule, the table are all that is checked.
            if (rule.code == nullptr)
                continue;
            // The class of the rule decides what else can be compared: a range has a code and two
            // bounds, the other two only a code. A rule that has a code in the table but is none
            // of the three classes fails in the last branch instead of passing unchecked.
            if (const auto* range = dynamic_cast<const PropertyFilterRule*>(actual)) {
                EXPECT_EQ(range->GetPropertyCode(), Code(rule.code)) << where;
                EXPECT_EQ(range->GetLowest(), rule.lowest) << where;
                EXPECT_EQ(range->GetHighest(), rule.highest) << where;
            } else if (const auto* check = dynamic_cast<const BooleanPropertyFilterRule*>(actual)) {
                EXPECT_EQ(check->GetPropertyCode(), Code(rule.code)) << where;
            } else if (const auto* record = dynamic_cast<const DBRecordPropertyFilterRule*>(actual)) {
                EXPECT_EQ(record->GetPropertyCode(), Code(rule.code)) << where;
            } else {
                ADD_FAILURE() << where << ": not a property rule";
            }
        }
    }
}

// Default-constructed records have nothing filled in, so they show that a filter without any
// choice made does not turn a record away for unset values. Five of the kinds are tried.
TEST(RecordFilters, FreshFiltersAcceptTheirRecords)
{
    City city;
    Stadium stadium;
    Injury injury;
    MediaSource source;
    Language language;
    EXPECT_TRUE(CityFilter().Matches(&city));
    EXPECT_TRUE(StadiumFilter().Matches(&stadium));
    EXPECT_TRUE(InjuryFilter().Matches(&injury));
    EXPECT_TRUE(MediaSourceFilter().Matches(&source));
    EXPECT_TRUE(LanguageFilter().Matches(&language));
}

TEST(RecordFilters, ListRulesRefuseOtherKindsWhileActive)
{
    for (const FilterRow& row : MakeFilters()) {
        Filter filter = row.make();
        for (unsigned int i = 0; i < filter.GetRuleCount(); ++i) {
            // Picks out the list rules by class; the others give null and are passed over.
            auto* list = dynamic_cast<ListFilterRule*>(filter.GetRule(i));
            if (list == nullptr)
                continue;
            // Entry 1 is a real choice where entry 0 is the "any" value, as in the injury
            // categories, whose entry 0 is -1 and entry 1 is 0. The assertion after it makes sure
            // of that for each list, since the refusal is only expected of an active rule.
            list->SetValue(list->GetValueAt(1));
            ASSERT_TRUE(list->IsActive()) << row.name << " " << i;
            // A record of none of the listed kinds; the rule has to refuse it, and a null record
            // too, rather than read a field that is not there.
            PropertyRecord other;
            EXPECT_FALSE(list->Matches(&other)) << row.name << " " << i;
            EXPECT_FALSE(list->Matches(nullptr)) << row.name << " " << i;
        }
    }
}

TEST(InjuryCategoryFilterRule, AnyIsMinusOneAndAStoredByteIsReadSigned)
{
    InjuryCategoryFilterRule rule(false);
    EXPECT_EQ(rule.GetDefaultValue(), -1);
    EXPECT_FALSE(rule.IsActive());
    wxString any;
    // 255 is -1 kept in an unsigned byte, so its name is the label expected for the "any" entry.
    ASSERT_TRUE(GetInjuryCategoryName(255, any));
    // One entry for "any" and thirteen categories, 0 to 12. Each value is therefore its index less
    // one: entry 1 holds 0 and entry 13 holds 12.
    ASSERT_EQ(rule.GetCount(), 14);
    EXPECT_EQ(rule.GetValueAt(0), -1);
    EXPECT_EQ(rule.GetLabelAt(0), any);
    for (int i = 1; i < rule.GetCount(); ++i)
        EXPECT_EQ(rule.GetValueAt(i), i - 1);

    struct Case
    {
        uint8_t stored;
        int32_t chosen;
        bool kept;
    };
    // A stored 255 reads as -1, so it equals neither the last category, 12, nor the first, 0. The
    // pairs 3 with 3 and 12 with 12 show that an exact match is kept, the last category included.
    const Case cases[] = {
        {3, 3, true}, {3, 4, false}, {12, 12, true}, {255, 12, false}, {255, 0, false},
    };
    for (const Case& c : cases) {
        Injury injury;
        injury.SetCategory(c.stored);
        // The one rule serves all the cases, each choice replacing the one before; the last leaves
        // 0 chosen, so the -1 set after the loop is a real change back.
        rule.SetValue(c.chosen);
        EXPECT_EQ(rule.Matches(&injury), c.kept) << int(c.stored) << " " << c.chosen;
    }
    // A stored 255 is the "any" value itself: choosing -1 is no choice.
    rule.SetValue(-1);
    EXPECT_FALSE(rule.IsActive());
}

// One class serves both team fields of a stadium, and its first argument chooses between them: 0
// reads the senior byte, 1 the U21 byte.
TEST(StadiumUsedByNationalTeamFilterRule, SelectorPicksTheTeamByte)
{
    struct Case
    {
        uint8_t senior;
        uint8_t u21;
        bool keptBySenior;
        bool keptByU21;
    };
    // In the second and third rows only one byte is set, so a rule that read the wrong one would
    // give the opposite answer. With both at 0, both rules keep the stadium.
    const Case cases[] = {
        {0, 0, true, true},
        {3, 0, false, true},
        {0, 3, true, false},
    };
    StadiumUsedByNationalTeamFilterRule senior(0, "UsedByNationalTeam", false);
    StadiumUsedByNationalTeamFilterRule u21(1, "UsedByNationalU21Team", false);
    EXPECT_EQ(senior.GetDefaultValue(), -1);
    // 0 is a choice of its own here, as the default is -1: a rule set to it keeps the stadiums
    // whose byte is 0 and refuses those with 3.
    senior.SetValue(0);
    u21.SetValue(0);
    for (const Case& c : cases) {
        Stadium stadium;
        stadium.SetUsedByNationalTeam(c.senior);
        stadium.SetUsedByNationalU21Team(c.u21);
        EXPECT_EQ(senior.Matches(&stadium), c.keptBySenior) << int(c.senior) << " " << int(c.u21);
        EXPECT_EQ(u21.Matches(&stadium), c.keptByU21) << int(c.senior) << " " << int(c.u21);
    }
    // The caller owns the clone. It is taken from the rule with selector 1, so a copy that fell
    // back to selector 0 or lost its label would show.
    std::unique_ptr<FilterRule> clone(u21.Clone());
    auto* copy = static_cast<StadiumUsedByNationalTeamFilterRule*>(clone.get());
    wxString label;
    EXPECT_TRUE(copy->GetLabel(label));
    EXPECT_EQ(label, "UsedByNationalU21Team");
    EXPECT_EQ(copy->GetSelector(), 1);
}

// The altitude is signed: -20 lies within -25 to 100 and is kept, but falls just below -19 to 100
// and is refused. Read as unsigned, it would be far above the maximum.
TEST(CityFilter, AltitudeRangeStartsBelowSeaLevel)
{
    City city;
    city.SetAltitude(-20);
    CityFilter filter;
    // Index 3 is Altitude in the City row of the table above; the cast is unchecked, so it has to
    // move along with that order.
    auto* altitude = static_cast<PropertyFilterRule*>(filter.GetRule(3));
    altitude->SetMax(100);
    altitude->SetMin(-25);
    EXPECT_TRUE(filter.Matches(&city));
    altitude->SetMin(-19);
    EXPECT_FALSE(filter.Matches(&city));
}

// A source has a single area, so a city rule and a club rule that are both set can never hold
// together. The filter wants all its active rules to match, and so keeps nothing.
TEST(MediaSourceFilter, AreaRulesOfDifferentTablesExcludeEachOther)
{
    City city;
    City otherCity;
    Club club;
    MediaSource local;
    local.SetArea(&city);
    MediaSource elsewhere;
    elsewhere.SetArea(&otherCity);

    MediaSourceFilter filter;
    // Index 1 is the City rule and index 0, used further down, the Club rule. With the city alone
    // set, the source in that city is kept and the one in the other city is not, so the record
    // itself counts and not just its type.
    static_cast<DBRecordFilterRule*>(filter.GetRule(1))->SetRecord(&city);
    EXPECT_TRUE(filter.Matches(&local));
    EXPECT_FALSE(filter.Matches(&elsewhere));
    static_cast<DBRecordFilterRule*>(filter.GetRule(0))->SetRecord(&club);
    EXPECT_FALSE(filter.Matches(&local));
    EXPECT_FALSE(filter.Matches(&elsewhere));
}
