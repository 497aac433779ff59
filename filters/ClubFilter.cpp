#include "filters/ClubFilter.h"

#include "core/RecordTypes.h"
#include "filters/ClubCityFilterRule.h"
#include "filters/ClubContinentalCupFilterRule.h"
#include "filters/ClubDebtFilterRule.h"
#include "filters/ClubDivisionFilterRule.h"
#include "filters/ClubNationFilterRule.h"
#include "filters/ClubPLCFilterRule.h"
#include "filters/ClubStadiumFilterRule.h"
#include "filters/ClubStatusFilterRule.h"
#include "filters/ClubSugarDaddyFilterRule.h"
#include "filters/ClubYouthAcademyFilterRule.h"
#include "filters/FilterRuleRow.h"

namespace {

template <class Rule> FilterRule* Make()
{
    return new Rule(false);
}

const FilterRuleRow kRows[] = {
    OwnRow(Make<ClubNationFilterRule>),
    RangeRow("Reputation", "repu", 0, 10000),
    RangeRow("Morale", "mora", 0, 20),
    OwnRow(Make<ClubDivisionFilterRule>),
    OwnRow(Make<ClubStadiumFilterRule>),
    OwnRow(Make<ClubContinentalCupFilterRule>),
    OwnRow(Make<ClubYouthAcademyFilterRule>),
    RangeRow("YouthSetup", "yost", 0, 20),
    RangeRow("Training", "trai", 0, 20),
    RangeRow("HardcoreFansPercentage", "hcfp", 0, 100),
    RangeRow("YearFounded", "yefn", 1800, 2010),
    RangeRow("Attendance", "attn", 0, 2000000000),
    RangeRow("MinimumAttendance", "miat", 0, 2000000000),
    RangeRow("MaximumAttendance", "maat", 0, 2000000000),
    RangeRow("Balance", "bkbl", -2000000000, 2000000000),
    RangeRow("TransferBudget", "trnb", 0, 2000000000),
    RangeRow("WageBudget", "wgbg", 0, 2000000000),
    RangeRow("FutureIncome", "ftri", 0, 2000000000),
    RangeRow("StadiumRental", "strn", 0, 2000000000),
    OwnRow(Make<ClubCityFilterRule>),
    OwnRow(Make<ClubStatusFilterRule>),
    OwnRow(Make<ClubPLCFilterRule>),
    OwnRow(Make<ClubSugarDaddyFilterRule>),
    OwnRow(Make<ClubDebtFilterRule>),
};

} // namespace

ClubFilter::ClubFilter() : Filter(vex::RecordType::kClub)
{
    AddFilterRuleRows(*this, kRows);
}
