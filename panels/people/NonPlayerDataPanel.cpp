#include "panels/people/NonPlayerDataPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/FormationFields.h"
#include "panels/binding/SubRecordPart.h"
#include "people/JobCodes.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingAttributes.h"

namespace {

FieldTable<NonPlayer> NonPlayerFields()
{
    using F = Fields<NonPlayer>;
    using N = NonPlayer;
    FieldTable<N> table = {
        F::Spin("NonPlayingCurrentReputation", &N::GetCurrentReputation, &N::SetCurrentReputation),
        F::Spin("NonPlayingHomeReputation", &N::GetHomeReputation, &N::SetHomeReputation),
        F::Spin("NonPlayingWorldReputation", &N::GetWorldReputation, &N::SetWorldReputation),
        F::Spin("NonPlayingCurrentAbility", &N::GetCurrentAbility, &N::SetCurrentAbility),
        F::Spin("NonPlayingPotentialAbility", &N::GetPotentialAbility, &N::SetPotentialAbility),
    };
    AppendFields(table, FormationFields<NonPlayer>());
    // The staff attributes that have a control of their own (the person
    // shows its determination elsewhere).
    size_t count = 0;
    const NonPlayingAttribute* attributes = GetNonPlayingAttributes(count);
    for (size_t i = 0; i < count; ++i)
        if (attributes[i].control != nullptr)
            table.push_back(F::Spin(attributes[i].control, attributes[i].get, attributes[i].set));
    return table;
}

// The board and the fans judge a club's manager or chairman only.
bool IsJudged(const ActualPerson& person)
{
    const uint8_t job = person.GetClubJob();
    return person.GetContractedTeam() != nullptr && (IsManagerJob(job) || IsChairmanJob(job));
}

FieldTable<ActualPerson> ConfidenceFields()
{
    using F = Fields<ActualPerson>;
    using P = ActualPerson;
    return {
        F::Window("ConfidenceTab").EnabledWhen(&IsJudged),
        F::Spin("BoardConfidence", &P::GetBoardConfidence, &P::SetBoardConfidence),
        F::Spin("FanConfidence", &P::GetFanConfidence, &P::SetFanConfidence),
    };
}

} // namespace

NonPlayerDataPanel::NonPlayerDataPanel(wxWindow* parent)
    : PersonPanel(parent, "NonPlayerDataPanel", vex::Section::kPersonNonPlayerData, {})
{
    AddPart(SubRecord<ActualPerson, NonPlayer>(&PersonPanel::NonPlayerOf, NonPlayerFields()));
    AddPart(SubRecord<ActualPerson, ActualPerson>(&PersonPanel::AsNonPlayer, ConfidenceFields()));
}
