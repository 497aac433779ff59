/*
 * Chooses a starting filter by switching on the table's type and returns it by value as a plain
 * Filter.
 */
#include "filters/DefaultFilter.h"

#include "core/BaseDatabaseTable.h"
#include "core/RecordTypes.h"
#include "filters/AwardFilter.h"
#include "filters/CityFilter.h"
#include "filters/ClubFilter.h"
#include "filters/CompetitionFilter.h"
#include "filters/InjuryFilter.h"
#include "filters/LanguageFilter.h"
#include "filters/MediaSourceFilter.h"
#include "filters/NationFilter.h"
#include "filters/PersonFilter.h"
#include "filters/StadiumFilter.h"

namespace vex {

Filter DefaultFilterOf(const BaseDatabaseTable& table)
{
    using namespace RecordType;
    switch (table.GetTableType()) {
    case kAward:
        // The derived temporary is converted through Filter's copy constructor, which clones its
        // rules and copies its kind; the temporary then deletes its own set. Only the Filter part
        // survives, so a kind's filter class must not rely on extra members or overrides here.
        return AwardFilter();
    case kCity:
        return CityFilter();
    case kClub:
    case kTeam:
        return ClubFilter();
    case kCompetition:
        return CompetitionFilter();
    case kInjury:
        return InjuryFilter();
    case kLanguage:
        return LanguageFilter();
    case kMediaSource:
        return MediaSourceFilter();
    case kNation:
        return NationFilter();
    case kPerson:
        return PersonFilter();
    case kStadium:
        return StadiumFilter();
    default:
        return Filter();
    }
}

} // namespace vex
