/*
 * Puts a nation's list of players into a list-and-detail part, the panel's only content besides an
 * empty binding table. PlayerFields binds the controls for one entry, while PlayerOperations
 * reaches the whole list through the nation.
 */
#include "panels/nations/NationWorldclassPlayerPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "people/PersonTable.h"
#include "world/NationWorldclassPlayer.h"
#include "world/WorldclassPlayerLabels.h"

namespace {

using PlayerList = ListDetail<Nation, NationWorldclassPlayer>;

FieldTable<NationWorldclassPlayer> PlayerFields()
{
    using F = Fields<NationWorldclassPlayer>;
    // Both drop-downs pass kWhenDifferent, whereas those of NationInformationPanel name no write
    // mode and take the default.
    return {
        F::Picker("Player", &Database::GetPersonTable, &NationWorldclassPlayer::GetPlayer,
            &NationWorldclassPlayer::SetPlayer),
        F::Choice("Height", vex::kWorldclassPlayerHeights, &NationWorldclassPlayer::GetHeight,
            &NationWorldclassPlayer::SetHeight, ChoiceWrite::kWhenDifferent),
        F::Choice("Description", vex::kWorldclassPlayerTypes, &NationWorldclassPlayer::GetPlayerType,
            &NationWorldclassPlayer::SetPlayerType, ChoiceWrite::kWhenDifferent),
    };
}

PlayerList::Operations PlayerOperations()
{
    PlayerList::Operations operations;
    operations.list = [](Nation& nation, PropertiedArray& entries) { nation.GetWorldclassPlayers(entries); };
    operations.add = [](Nation& nation) { return nation.AddWorldclassPlayer(); };
    operations.remove = [](Nation& nation, NationWorldclassPlayer* entry) { nation.DeleteWorldclassPlayer(entry); };
    // Height and description belong to the entry, but the record behind it is the person, so that
    // is what this returns.
    operations.recordOf = [](NationWorldclassPlayer& entry) -> DatabaseRecord* { return entry.GetPlayer(); };
    return operations;
}

} // namespace

NationWorldclassPlayerPanel::NationWorldclassPlayerPanel(wxWindow* parent)
    : NationPanel(parent, "NationWorldclassPlayerPanel", vex::Section::kNationFamousPlayers, {})
{
    AddPart(std::make_unique<PlayerList>(PlayerFields(), PlayerOperations(),
        ListDetailForm().Names("Players", "AddPlayer", "DeletePlayer")));
}
