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

using namespace vex::RecordType;

namespace {

template <class Rule> FilterRule* Make()
{
    return new Rule(false);
}

FilterRule* MakeUsedByNationalTeam()
{
    return new StadiumUsedByNationalTeamFilterRule(0, "UsedByNationalTeam", false);
}

FilterRule* MakeUsedByNationalU21Team()
{
    return new StadiumUsedByNationalTeamFilterRule(1, "UsedByNationalU21Team", false);
}

} // namespace

CityFilter::CityFilter() : Filter(kCity)
{
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        RecordRow("Language", "lang", kLanguage),
        RangeRow("Attraction", "attr", 0, 20),
        RangeRow("Altitude", "alti", -1000, 8000),
        RecordRow("Weather", "weat", kWeather),
    };
    AddFilterRuleRows(*this, rows);
}

CompetitionFilter::CompetitionFilter() : Filter(kCompetition)
{
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        RecordRow("Continent", "cont", kContinent),
        RangeRow("Reputation", "repu", 0, 20),
    };
    AddFilterRuleRows(*this, rows);
}

LanguageFilter::LanguageFilter() : Filter(kLanguage)
{
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        RangeRow("Influence", "infl", 0, 20),
        RangeRow("Difficulty", "diff", 0, 20),
    };
    AddFilterRuleRows(*this, rows);
}

AwardFilter::AwardFilter() : Filter(kAward)
{
    static const FilterRuleRow rows[] = {
        RecordRow("Nation", "nati", kNation),
        RecordRow("Continent", "cont", kContinent),
        RecordRow("Competition", "divi", kCompetition),
        RangeRow("Reputation", "repu", 0, 20),
        RangeRow("NationalReputation", "ntrp", 0, 20),
        RangeRow("WinnerHomeReputation", "wnhr", 0, 200),
        RangeRow("WinnerWorldReputation", "wnwr", 0, 200),
    };
    AddFilterRuleRows(*this, rows);
}

StadiumFilter::StadiumFilter() : Filter(kStadium)
{
    static const FilterRuleRow rows[] = {
        RecordRow("City", "city", kCity),
        RecordRow("Nation", "nati", kNation),
        RecordRow("Owner", "ownr", kClub),
        RecordRow("NearbyStadium", "nbst", kStadium),
        RangeRow("Capacity", "capa", 0, 200000),
        RangeRow("ExpansionCapacity", "expc", 0, 200000),
        RangeRow("SeatingCapacity", "seac", 0, 200000),
        RangeRow("UsedCapacity", "usec", 0, 200000),
        RangeRow("PitchLength", "piln", 0, 1000),
        RangeRow("PitchWidth", "piwi", 0, 1000),
        RangeRow("Decay", "dcay", 0, 20),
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
    static const FilterRuleRow rows[] = {
        RangeRow("MinimumDays", "mida", 0, 365),
        RangeRow("ExtraDays", "exda", 0, 365),
        RangeRow("InactiveRatio", "inrt", 0, 100),
        RangeRow("MatchInjuryPercentage", "mtin", 0, 100),
        RangeRow("GoalkeeperPercentage", "gkpc", 0, 100),
        RangeRow("CentralDefenderPercentage", "cdpc", 0, 100),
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
    static const FilterRuleRow rows[] = {
        RecordRow("CapitalCity", "cpci", kCity),
        RecordRow("Continent", "cont", kContinent),
        RecordRow("NationalStadium", "stad", kStadium),
        RangeRow("Reputation", "repu", 0, 10000),
        RangeRow("LeagueStandard", "lgst", 0, 20),
        BooleanRow("FIFAFullMember", "fifm"),
        RangeRow("FIFARankingPoints", "ffrp", 0, 2500),
        RangeRow("EconomicFactor", "ecfa", 0, 20),
        RangeRow("YearsToGainNationality", "ytgn", 0, 100),
        BooleanRow("EECNation", "eecm"),
        RangeRow("Attacking", "tatt", 0, 20),
        RangeRow("Depth", "tdep", 0, 20),
        RangeRow("Directness", "tdir", 0, 20),
        RangeRow("Flamboyancy", "tfla", 0, 20),
        RangeRow("Flexibility", "tfle", 0, 20),
        RangeRow("FreeRoles", "tfrr", 0, 20),
        RangeRow("Marking", "tmar", 0, 20),
        RangeRow("Offside", "toff", 0, 20),
        RangeRow("Pressing", "tpre", 0, 20),
        RangeRow("SittingBack", "tsib", 0, 20),
        RangeRow("Tempo", "ttmp", 0, 20),
        RangeRow("UseOfPlaymaker", "tuop", 0, 20),
        RangeRow("Width", "twid", 0, 20),
        OwnRow(Make<NationDevelopmentFilterRule>),
        OwnRow(Make<NationGameImportanceFilterRule>),
    };
    AddFilterRuleRows(*this, rows);
}
