#include "panels/awards/AwardRulesPanel.h"

#include "panels/binding/Fields.h"
#include "people/FormationCodes.h"
#include "world/AwardLabels.h"

namespace {

using A = Award;

// When each rule applies: the award's own tests.
bool TypeSet(const A& award)
{
    return A::IsAwardTypeSet(award.GetAwardType());
}
bool OnSpecifiedDate(const A& award)
{
    return TypeSet(award) && A::IsSpecifiedDateRule(award.GetDateRule());
}
bool AgeRules(const A& award)
{
    return TypeSet(award) && A::RecipientHasAgeRules(award.GetRecipientType());
}
bool PositionRules(const A& award)
{
    return TypeSet(award) && A::RecipientHasPositionRules(award.GetRecipientType());
}
bool SquadRules(const A& award)
{
    return TypeSet(award) && A::RecipientIsSquad(award.GetRecipientType());
}
bool VotingRules(const A& award)
{
    return TypeSet(award) && A::HasVoting(award.GetVoting());
}

// A rule choice; choosing the stored value again writes nothing.
template <class Get, class Set> Field<A> Rule(const char* name, const vex::Vocabulary& choices, Get get, Set set)
{
    return Fields<A>::Choice(name, choices, get, set, ChoiceWrite::kWhenDifferent);
}

FieldTable<Award> RulesFields()
{
    using F = Fields<A>;
    return {
        // These four decide what applies, and their setters clear what
        // stops applying: the whole panel is shown again after them.
        Rule("AwardType", vex::kAwardTypes, &A::GetAwardType, &A::SetAwardType).After(AfterChange::kRefresh),
        Rule("DateRule", vex::kAwardDateRules, &A::GetDateRule, &A::SetDateRule)
            .After(AfterChange::kRefresh)
            .EnabledWhen(TypeSet),
        Rule("RecipientType", vex::kAwardRecipientTypes, &A::GetRecipientType, &A::SetRecipientType)
            .After(AfterChange::kRefresh)
            .EnabledWhen(TypeSet),
        Rule("Voting", vex::kAwardVotings, &A::GetVoting, &A::SetVoting)
            .After(AfterChange::kRefresh)
            .EnabledWhen(TypeSet),
        Rule("Position", vex::kAwardPositions, &A::GetPosition, &A::SetPosition).EnabledWhen(PositionRules),
        Rule("SideRule", vex::kAwardSideRules, &A::GetSideRule, &A::SetSideRule).EnabledWhen(PositionRules),
        Rule("Formation", vex::kFormations, &A::GetFormation, &A::SetFormation).EnabledWhen(SquadRules),
        Rule("VotingFormat", vex::kAwardVotingFormats, &A::GetVotingFormat, &A::SetVotingFormat)
            .EnabledWhen(VotingRules),
        Rule("RunBy", vex::kAwardRunBy, &A::GetRunBy, &A::SetRunBy).EnabledWhen(TypeSet),
        Rule("Based", vex::kAwardBasedRules, &A::GetBased, &A::SetBased).EnabledWhen(TypeSet),
        Rule("StatsScope", vex::kAwardStatsScopes, &A::GetStatsScope, &A::SetStatsScope).EnabledWhen(TypeSet),
        Rule("AllowPreviousWinner", vex::kAwardPreviousWinnerRules, &A::GetAllowPreviousWinner,
            &A::SetAllowPreviousWinner)
            .EnabledWhen(TypeSet),
        F::Date("AwardDate", &A::GetAwardDate, &A::SetAwardDate).EnabledWhen(OnSpecifiedDate),
        F::SpinPanel("MinimumAge", &A::GetMinimumAge, &A::SetMinimumAge).EnabledWhen(AgeRules),
        F::SpinPanel("MaximumAge", &A::GetMaximumAge, &A::SetMaximumAge).EnabledWhen(AgeRules),
        F::SpinPanel("MinimumPercentageOfGamesPlayed", &A::GetMinimumPercentageOfGamesPlayed,
            &A::SetMinimumPercentageOfGamesPlayed)
            .EnabledWhen(TypeSet),
        F::Check("UseSubsForTeamAward", &A::GetUseSubsForTeamAward, &A::SetUseSubsForTeamAward).EnabledWhen(SquadRules),
        F::Check("CanVoteForOwnPlayer", &A::GetCanVoteForOwnPlayer, &A::SetCanVoteForOwnPlayer).EnabledWhen(VotingRules),
    };
}

} // namespace

AwardRulesPanel::AwardRulesPanel(wxWindow* parent)
    : AwardPanel(parent, "AwardRulesPanel", vex::Section::kAwardRules, RulesFields())
{
}
