// The filters of cities, competitions, languages, awards, stadiums,
// injuries, media sources and nations: each a table of rules in the order
// the filter dialog of its kind lists them.

#include "core/RecordTypes.h"
#include "filters/AwardFilter.h"
#include "filters/CityFilter.h"
#include "filters/CompetitionFilter.h"
#include "filters/FilterRuleRow.h"
#include "filters/InjuryAgeRuleFilterRule.h"
#include "filters/InjuryCategoryFilterRule.h"
#include "filters/InjuryCauseFilterRule.h"
#include "filters/InjuryCommonSeasonFilterRule.h"
#include "filters/InjuryFilter.h"
#include "filters/InjurySeriousnessFilterRule.h"
#include "filters/LanguageFilter.h"
#include "filters/MediaSourceFilter.h"
#include "filters/MediaSourcePeriodFilterRule.h"
#include "filters/MediaSourceScopeFilterRule.h"
#include "filters/MediaSourceTypeFilterRule.h"
#include "filters/NationDevelopmentFilterRule.h"
#include "filters/NationFilter.h"
#include "filters/NationGameImportanceFilterRule.h"
#include "filters/StadiumFilter.h"
#include "filters/StadiumPitchTypeFilterRule.h"
#include "filters/StadiumStateFilterRule.h"
#include "filters/StadiumUsedByNationalTeamFilterRule.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Competition.h"
#include "world/Injury.h"
#include "world/Language.h"
#include "world/Nation.h"
#include "world/Stadium.h"

using namespace vex::RecordType;

namespace {

// Wraps a constructor in a function without arguments, the form in which OwnRow takes a rule. The
// tables below are static and shared by all filters of a kind, so they hold the function and not a
// finished rule. The false means not hidden.
template <class Rule> FilterRule* Make()
{
    return new Rule(false);
}

// Make cannot serve here, because this constructor also wants a selector and a label. Selector 0
// makes the rule's GetCode read the use by the national team.
FilterRule* MakeUsedByNationalTeam()
{
    return new StadiumUsedByNationalTeamFilterRule(0, "UsedByNationalTeam", false);
}

// The same class with selector 1, which reads the use by the under-21 team. Label and selector
// must agree, as nothing else tells the two rules apart.
FilterRule* MakeUsedByNationalU21Team()
{
    return new StadiumUsedByNationalTeamFilterRule(1, "UsedByNationalU21Team", false);
}

} // namespace

CityFilter::CityFilter() : Filter(kCity)
{
    // Built when the first filter of this kind is made and used again by the later ones, so a row
    // must not depend on the filter being constructed. The same holds for the tables below.
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        RecordRow("Language", "lang", kLanguage),
        FieldRangeRow("Attraction", "attr", &City::GetAttraction),
        FieldRangeRow("Altitude", "alti", &City::GetAltitude),
        RecordRow("Weather", "weat", kWeather),
    };
    // The base is already constructed with its record type when the body runs, so the rules can be
    // added to it here. The table is passed without a count, so a new row needs no other change.
    AddFilterRuleRows(*this, rows);
}

CompetitionFilter::CompetitionFilter() : Filter(kCompetition)
{
    // Nation and continent are separate rows with tags of their own, so each can be set without
    // the other.
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        RecordRow("Continent", "cont", kContinent),
        FieldRangeRow("Reputation", "repu", &Competition::GetReputation),
    };
    AddFilterRuleRows(*this, rows);
}

LanguageFilter::LanguageFilter() : Filter(kLanguage)
{
    // The getters belong to Language, the type this filter is made for; a row copied from another
    // filter needs its getter changed as well as its label.
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        FieldRangeRow("Influence", "infl", &Language::GetInfluence),
        FieldRangeRow("Difficulty", "diff", &Language::GetDifficulty),
    };
    AddFilterRuleRows(*this, rows);
}

AwardFilter::AwardFilter() : Filter(kAward)
{
    // Four reputations stand side by side, each with its own tag and getter, and both have to be
    // changed when a row is copied. The competition row goes by the tag "divi", unlike its label.
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        RecordRow("Continent", "cont", kContinent),
        RecordRow("Competition", "divi", kCompetition),
        FieldRangeRow("Reputation", "repu", &Award::GetReputation),
        FieldRangeRow("NationalReputation", "ntrp", &Award::GetNationalReputation),
        FieldRangeRow("WinnerHomeReputation", "wnhr", &Award::GetWinnerHomeReputation),
        FieldRangeRow("WinnerWorldReputation", "wnwr", &Award::GetWinnerWorldReputation),
    };
    AddFilterRuleRows(*this, rows);
}

StadiumFilter::StadiumFilter() : Filter(kStadium)
{
    // The record type in a row is that of the record referred to, not of the stadium: an owner is
    // looked for among clubs, a nearby stadium among stadiums. Pitch type, state and the two
    // national team uses are choices from a list, so they come from rule classes of their own. The
    // boolean rows have no getter and rest on their tag alone.
    static const FilterRuleRow rows[] = {
        RecordRow("City", "city", kCity),
        RecordRow("Nation", "nati", kNation),
        RecordRow("Owner", "ownr", kClub),
        RecordRow("NearbyStadium", "nbst", kStadium),
        FieldRangeRow("Capacity", "capa", &Stadium::GetCapacity),
        FieldRangeRow("ExpansionCapacity", "expc", &Stadium::GetExpansionCapacity),
        FieldRangeRow("SeatingCapacity", "seac", &Stadium::GetSeatingCapacity),
        FieldRangeRow("UsedCapacity", "usec", &Stadium::GetUsedCapacity),
        FieldRangeRow("PitchLength", "piln", &Stadium::GetPitchLength),
        FieldRangeRow("PitchWidth", "piwi", &Stadium::GetPitchWidth),
        FieldRangeRow("Decay", "dcay", &Stadium::GetDecay),
        OwnRow(Make<StadiumPitchTypeFilterRule>),
        OwnRow(Make<StadiumStateFilterRule>),
        OwnRow(MakeUsedByNationalTeam),
        OwnRow(MakeUsedByNationalU21Team),
        BooleanRow("IsCovered", "iscv"),
        BooleanRow("HasUndersoilHeating", "hush"),
    };
    AddFilterRuleRows(*this, rows);
}

InjuryFilter::InjuryFilter() : Filter(kInjury)
{
    // No row here refers to another record: numbers are given as ranges, yes-or-no values by tag,
    // and the last five rules bring their own classes. Those five go through Make, so each class
    // needs a constructor that takes just the hidden flag.
    static const FilterRuleRow rows[] = {
        FieldRangeRow("MinimumDays", "mida", &Injury::GetMinimumDays),
        FieldRangeRow("ExtraDays", "exda", &Injury::GetExtraDays),
        FieldRangeRow("InactiveRatio", "inrt", &Injury::GetInactiveRatio),
        FieldRangeRow("MatchInjuryPercentage", "mtin", &Injury::GetMatchInjuryPercentage),
        FieldRangeRow("GoalkeeperPercentage", "gkpc", &Injury::GetGoalkeeperPercentage),
        FieldRangeRow("CentralDefenderPercentage", "cdpc", &Injury::GetCentralDefenderPercentage),
        BooleanRow("IsRecurring", "recu"),
        BooleanRow("IsContagious", "cntg"),
        BooleanRow("TreatedByPhysio", "tbph"),
        BooleanRow("TreatedBySpecialist", "tbsp"),
        BooleanRow("TreatedWithInjection", "twij"),
        BooleanRow("TreatedWithIsolation", "twis"),
        OwnRow(Make<InjuryCategoryFilterRule>),
        OwnRow(Make<InjuryCauseFilterRule>),
        OwnRow(Make<InjurySeriousnessFilterRule>),
        OwnRow(Make<InjuryAgeRuleFilterRule>),
        OwnRow(Make<InjuryCommonSeasonFilterRule>),
    };
    AddFilterRuleRows(*this, rows);
}

MediaSourceFilter::MediaSourceFilter() : Filter(kMediaSource)
{
    // The first five rows share the tag "area" and differ only in label and record type. The type
    // is therefore what separates a search by club from one by city, and a wrong one would not
    // show in the tag.
    static const FilterRuleRow rows[] = {
        RecordRow("Club", "area", kClub),
        RecordRow("City", "area", kCity),
        RecordRow("Nation", "area", kNation),
        RecordRow("Continent", "area", kContinent),
        RecordRow("Competition", "area", kCompetition),
        OwnRow(Make<MediaSourceTypeFilterRule>),
        OwnRow(Make<MediaSourcePeriodFilterRule>),
        OwnRow(Make<MediaSourceScopeFilterRule>),
    };
    AddFilterRuleRows(*this, rows);
}

NationFilter::NationFilter() : Filter(kNation)
{
    // The thirteen rows from "Attacking" to "Width" share one getter, TeamContainer::GetStyle, so
    // only the tag tells one style from another: "tatt" stands for attacking and "twid" for width.
    // A tag used twice would give two rows that look at the same style under different labels. The
    // other ranges each have a getter of Nation.
    static const FilterRuleRow rows[] = {
        RecordRow("CapitalCity", "cpci", kCity),
        RecordRow("Continent", "cont", kContinent),
        RecordRow("NationalStadium", "stad", kStadium),
        FieldRangeRow("Reputation", "repu", &Nation::GetReputation),
        FieldRangeRow("LeagueStandard", "lgst", &Nation::GetLeagueStandard),
        BooleanRow("FIFAFullMember", "fifm"),
        FieldRangeRow("FIFARankingPoints", "ffrp", &Nation::GetFIFARankingPoints),
        FieldRangeRow("EconomicFactor", "ecfa", &Nation::GetEconomicFactor),
        FieldRangeRow("YearsToGainNationality", "ytgn", &Nation::GetYearsToGainNationality),
        BooleanRow("EECNation", "eecm"),
        FieldRangeRow("Attacking", "tatt", &TeamContainer::GetStyle),
        FieldRangeRow("Depth", "tdep", &TeamContainer::GetStyle),
        FieldRangeRow("Directness", "tdir", &TeamContainer::GetStyle),
        FieldRangeRow("Flamboyancy", "tfla", &TeamContainer::GetStyle),
        FieldRangeRow("Flexibility", "tfle", &TeamContainer::GetStyle),
        FieldRangeRow("FreeRoles", "tfrr", &TeamContainer::GetStyle),
        FieldRangeRow("Marking", "tmar", &TeamContainer::GetStyle),
        FieldRangeRow("Offside", "toff", &TeamContainer::GetStyle),
        FieldRangeRow("Pressing", "tpre", &TeamContainer::GetStyle),
        FieldRangeRow("SittingBack", "tsib", &TeamContainer::GetStyle),
        FieldRangeRow("Tempo", "ttmp", &TeamContainer::GetStyle),
        FieldRangeRow("UseOfPlaymaker", "tuop", &TeamContainer::GetStyle),
        FieldRangeRow("Width", "twid", &TeamContainer::GetStyle),
        OwnRow(Make<NationDevelopmentFilterRule>),
        OwnRow(Make<NationGameImportanceFilterRule>),
    };
    // Development and game importance were put last in the table, so they follow the styles when
    // the rows are added.
    AddFilterRuleRows(*this, rows);
}
