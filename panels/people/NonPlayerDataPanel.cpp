/*
 * Edits two different objects through one person: NonPlayerFields binds the staff object the
 * person holds, ConfidenceFields binds the person itself. The panel's own table is therefore
 * empty, and each table sits in a part that starts from a projection of PersonPanel. Both
 * projections ask IsNonPlayer(true), so the same test gates them.
 */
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
    FieldTable<NonPlayer> table = {
        F::Spin("NonPlayingCurrentReputation", &NonPlayer::GetCurrentReputation,
            &NonPlayer::SetCurrentReputation),
        F::Spin("NonPlayingHomeReputation", &NonPlayer::GetHomeReputation, &NonPlayer::SetHomeReputation),
        F::Spin("NonPlayingWorldReputation", &NonPlayer::GetWorldReputation, &NonPlayer::SetWorldReputation),
        F::Spin("NonPlayingCurrentAbility", &NonPlayer::GetCurrentAbility, &NonPlayer::SetCurrentAbility),
        F::Spin(
            "NonPlayingPotentialAbility", &NonPlayer::GetPotentialAbility, &NonPlayer::SetPotentialAbility),
    };
    AppendFields(table, FormationFields<NonPlayer>());
    // The staff attributes that have a control of their own (the person
    // shows its determination elsewhere).
    size_t count = 0;
    // The call sets count through its argument, so it must come before the loop, where count is
    // still 0 otherwise.
    const NonPlayingAttribute* attributes = GetNonPlayingAttributes(count);
    for (size_t i = 0; i < count; ++i)
        if (attributes[i].control != nullptr)
            table.push_back(F::Spin(attributes[i].control, attributes[i].get, attributes[i].set));
    return table;
}

// The board and the fans judge a club's manager or chairman only.
bool IsJudged(const ActualPerson& person)
{
    // Both conditions must hold: a manager without a contracted team is not judged, nor is someone
    // with a team whose job is neither manager nor chairman.
    const uint8_t job = person.GetClubJob();
    return person.GetContractedTeam() != nullptr && (IsManagerJob(job) || IsChairmanJob(job));
}

FieldTable<ActualPerson> ConfidenceFields()
{
    using F = Fields<ActualPerson>;
    return {
        F::Window("ConfidenceTab").EnabledWhen(&IsJudged),
        F::Spin("BoardConfidence", &ActualPerson::GetBoardConfidence, &ActualPerson::SetBoardConfidence),
        F::Spin("FanConfidence", &ActualPerson::GetFanConfidence, &ActualPerson::SetFanConfidence),
    };
}

} // namespace

NonPlayerDataPanel::NonPlayerDataPanel(wxWindow* parent)
    : PersonPanel(parent, "NonPlayerDataPanel", vex::Section::kPersonNonPlayerData, {})
{
    AddPart(SubRecord<ActualPerson, NonPlayer>(&PersonPanel::NonPlayerOf, NonPlayerFields()));
    // ActualPerson stands on both sides here because the confidence values and the job that
    // IsJudged reads belong to the person.
    AddPart(SubRecord<ActualPerson, ActualPerson>(&PersonPanel::AsNonPlayer, ConfidenceFields()));
}
