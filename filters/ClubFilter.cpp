/*
 * Fills a filter for clubs and teams from a constant table of rules. Plain numeric fields are
 * range rows that name a label, a code and a Club getter; conditions needing more than one getter
 * or a linked record have their own rule class, made through Make. The constructor hands the whole
 * table to AddFilterRuleRows, so a new rule needs just a row here.
 */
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
#include "world/Club.h"

namespace {

// Gives the rule classes one common function signature, so the table can hold a pointer for each.
// Rule must have a constructor taking the hidden flag; false makes the rule a visible one.
template <class Rule> FilterRule* Make()
{
    return new Rule(false);
}

const FilterRuleRow kRows[] = {
    OwnRow(Make<ClubNationFilterRule>),
    FieldRangeRow("Reputation", "repu", &Club::GetReputation),
    FieldRangeRow("Morale", "mora", &Club::GetMorale),
    OwnRow(Make<ClubDivisionFilterRule>),
    OwnRow(Make<ClubStadiumFilterRule>),
    OwnRow(Make<ClubContinentalCupFilterRule>),
    OwnRow(Make<ClubYouthAcademyFilterRule>),
    FieldRangeRow("YouthSetup", "yost", &Club::GetYouthSetup),
    FieldRangeRow("Training", "trai", &Club::GetTraining),
    FieldRangeRow("HardcoreFansPercentage", "hcfp", &Club::GetHardcoreFansPercentage),
    FieldRangeRow("YearFounded", "yefn", &Club::GetYearFounded),
    FieldRangeRow("Attendance", "attn", &Club::GetAttendance),
    FieldRangeRow("MinimumAttendance", "miat", &Club::GetMinimumAttendance),
    FieldRangeRow("MaximumAttendance", "maat", &Club::GetMaximumAttendance),
    FieldRangeRow("Balance", "bkbl", &Club::GetBalance),
    FieldRangeRow("TransferBudget", "trnb", &Club::GetTransferBudget),
    FieldRangeRow("WageBudget", "wgbg", &Club::GetWageBudget),
    FieldRangeRow("FutureIncome", "ftri", &Club::GetFutureIncome),
    FieldRangeRow("StadiumRental", "strn", &Club::GetStadiumRental),
    OwnRow(Make<ClubCityFilterRule>),
    OwnRow(Make<ClubStatusFilterRule>),
    OwnRow(Make<ClubPLCFilterRule>),
    OwnRow(Make<ClubSugarDaddyFilterRule>),
    OwnRow(Make<ClubDebtFilterRule>),
};

} // namespace

// The type given to the base is kClub even when the filter serves a search of teams.
ClubFilter::ClubFilter() : Filter(vex::RecordType::kClub)
{
    AddFilterRuleRows(*this, kRows);
}
