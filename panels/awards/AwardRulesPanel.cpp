/*
 * Sets out an award's rules as a table of rows, nearly all with a test that says when the control
 * is enabled. Every test starts from TypeSet, so an award without a type leaves only the type
 * itself to choose. Choices are made through Rule, which compares with the stored value, while
 * dates, numbers and check boxes use the Fields helpers directly. Four of the choices have the
 * whole panel shown again, which is when the tests of the other rows are judged anew.
 */
#include "panels/awards/AwardRulesPanel.h"

#include "panels/binding/Fields.h"
#include "people/FormationCodes.h"
#include "world/AwardLabels.h"

namespace {

// When each rule applies: the award's own tests.
bool TypeSet(const Award& award)
{
    // The award decides which type values count as set, so the panel holds no list of them that
    // could fall out of step.
    return Award::IsAwardTypeSet(award.GetAwardType());
}
bool OnSpecifiedDate(const Award& award)
{
    // The type is tested first and the date rule is not looked at without one: an award that still
    // holds a specified-date rule but has no type answers false, and AwardDate stays disabled.
    return TypeSet(award) && Award::IsSpecifiedDateRule(award.GetDateRule());
}
bool AgeRules(const Award& award)
{
    return TypeSet(award) && Award::RecipientHasAgeRules(award.GetRecipientType());
}
bool PositionRules(const Award& award)
{
    // Governs Position and SideRule together, so both follow the recipient type and neither
    // depends on the other.
    return TypeSet(award) && Award::RecipientHasPositionRules(award.GetRecipientType());
}
bool SquadRules(const Award& award)
{
    // Governs the formation and the check box for substitutes, the two rules that concern a whole
    // squad.
    return TypeSet(award) && Award::RecipientIsSquad(award.GetRecipientType());
}
bool VotingRules(const Award& award)
{
    // Governs the voting format and the own-player check box; the Voting choice itself needs only
    // a type, or voting could not be turned on.
    return TypeSet(award) && Award::HasVoting(award.GetVoting());
}

// Award rule choice; choosing the stored value again writes nothing.
template <class Get, class Set>
Field<Award> Rule(const char* name, const vex::Vocabulary& choices, Get get, Set set)
{
    // The comparison keeps a choice that changes nothing away from the setters, some of which
    // clear other rules. A row marked kRefresh still has the panel shown again afterwards.
    return Fields<Award>::Choice(name, choices, get, set, ChoiceWrite::kWhenDifferent);
}

// A change travels through the table like this: choosing a squad as RecipientType runs the setter,
// the refresh shows every row again, and SquadRules then answers true, which enables Formation and
// UseSubsForTeamAward.
FieldTable<Award> RulesFields()
{
    using F = Fields<Award>;
    // Each modifier returns the row it was called on, so After and EnabledWhen can be chained in
    // either order.
    return {
        // These four decide what applies, and their setters clear what
        // stops applying: the whole panel is shown again after them.
        Rule("AwardType", vex::kAwardTypes, &Award::GetAwardType, &Award::SetAwardType)
            .After(AfterChange::kRefresh),
        Rule("DateRule", vex::kAwardDateRules, &Award::GetDateRule, &Award::SetDateRule)
            .After(AfterChange::kRefresh)
            .EnabledWhen(TypeSet),
        Rule("RecipientType", vex::kAwardRecipientTypes, &Award::GetRecipientType, &Award::SetRecipientType)
            .After(AfterChange::kRefresh)
            .EnabledWhen(TypeSet),
        Rule("Voting", vex::kAwardVotings, &Award::GetVoting, &Award::SetVoting)
            .After(AfterChange::kRefresh)
            .EnabledWhen(TypeSet),
        Rule("Position", vex::kAwardPositions, &Award::GetPosition, &Award::SetPosition)
            .EnabledWhen(PositionRules),
        Rule("SideRule", vex::kAwardSideRules, &Award::GetSideRule, &Award::SetSideRule)
            .EnabledWhen(PositionRules),
        Rule("Formation", vex::kFormations, &Award::GetFormation, &Award::SetFormation)
            .EnabledWhen(SquadRules),
        Rule("VotingFormat", vex::kAwardVotingFormats, &Award::GetVotingFormat, &Award::SetVotingFormat)
            .EnabledWhen(VotingRules),
        Rule("RunBy", vex::kAwardRunBy, &Award::GetRunBy, &Award::SetRunBy).EnabledWhen(TypeSet),
        Rule("Based", vex::kAwardBasedRules, &Award::GetBased, &Award::SetBased).EnabledWhen(TypeSet),
        Rule("StatsScope", vex::kAwardStatsScopes, &Award::GetStatsScope, &Award::SetStatsScope)
            .EnabledWhen(TypeSet),
        Rule("AllowPreviousWinner", vex::kAwardPreviousWinnerRules, &Award::GetAllowPreviousWinner,
            &Award::SetAllowPreviousWinner)
            .EnabledWhen(TypeSet),
        F::Date("AwardDate", &Award::GetAwardDate, &Award::SetAwardDate).EnabledWhen(OnSpecifiedDate),
        F::SpinPanel("MinimumAge", &Award::GetMinimumAge, &Award::SetMinimumAge).EnabledWhen(AgeRules),
        F::SpinPanel("MaximumAge", &Award::GetMaximumAge, &Award::SetMaximumAge).EnabledWhen(AgeRules),
        F::SpinPanel("MinimumPercentageOfGamesPlayed", &Award::GetMinimumPercentageOfGamesPlayed,
            &Award::SetMinimumPercentageOfGamesPlayed)
            .EnabledWhen(TypeSet),
        F::Check("UseSubsForTeamAward", &Award::GetUseSubsForTeamAward, &Award::SetUseSubsForTeamAward)
            .EnabledWhen(SquadRules),
        F::Check("CanVoteForOwnPlayer", &Award::GetCanVoteForOwnPlayer, &Award::SetCanVoteForOwnPlayer)
            .EnabledWhen(VotingRules),
    };
}

} // namespace

AwardRulesPanel::AwardRulesPanel(wxWindow* parent)
    : AwardPanel(parent, "AwardRulesPanel", vex::Section::kAwardRules, RulesFields())
{
}
