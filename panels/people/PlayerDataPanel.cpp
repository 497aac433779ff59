/*
 * Spreads a person's playing side over four parts while the panel's own table stays empty. The
 * first edits the Player object, the second the person itself, and the last two are the grids
 * built in PlayerRecordGrids. All four start from a projection that asks IsPlayer(true), so one
 * test gates them together.
 */
#include "panels/people/PlayerDataPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/SubRecordPart.h"
#include "panels/people/PlayerRecordGrids.h"
#include "people/Player.h"
#include "people/PlayingAttributes.h"
#include "people/PositionText.h"

namespace {

// The preferred moves that have a name, in number order.
ChoiceList PreferredMoves()
{
    // A move without a name is skipped but the others keep their numbers: if 0 and 2 have names
    // and 1 has none, the list holds 0 and 2, not 0 and 1.
    ChoiceList moves;
    for (int move = 0; move < kPreferredMoveCount; ++move) {
        wxString name;
        if (GetPreferredMoveName(move, name))
            moves.push_back({ move, name });
    }
    return moves;
}

FieldTable<Player> PlayerFields()
{
    using F = Fields<Player>;
    FieldTable<Player> table = {
        F::Spin("PlayingCurrentReputation", &Player::GetCurrentReputation, &Player::SetCurrentReputation),
        F::Spin("PlayingHomeReputation", &Player::GetHomeReputation, &Player::SetHomeReputation),
        F::Spin("PlayingWorldReputation", &Player::GetWorldReputation, &Player::SetWorldReputation),
        F::Spin("PlayingCurrentAbility", &Player::GetCurrentAbility, &Player::SetCurrentAbility),
        F::Spin("PlayingPotentialAbility", &Player::GetPotentialAbility, &Player::SetPotentialAbility),
    };
    // The position ratings and attributes, in their order; the one no
    // control shows (the person's own determination) is left out.
    size_t count = 0;
    const PlayingAttribute* attributes = GetPlayingAttributes(count);
    for (size_t i = 0; i < count; ++i)
        if (attributes[i].control != nullptr)
            table.push_back(F::Spin(attributes[i].control, attributes[i].get, attributes[i].set));
    table.push_back(F::Spin("Height", &Player::GetHeight, &Player::SetHeight));
    table.push_back(F::Spin("Weight", &Player::GetWeight, &Player::SetWeight));
    // The function PreferredMoves is passed, not its result, so no move names are fetched while
    // this table is being built.
    table.push_back(F::CheckGroup("PreferredMovesScroll", "PreferredMove", &PreferredMoves, &Player::HasPreferredMove,
        &Player::SetPreferredMove));
    return table;
}

} // namespace

PlayerDataPanel::PlayerDataPanel(wxWindow* parent)
    : PersonPanel(parent, "PlayerDataPanel", vex::Section::kPersonPlayerData, {})
{
    AddPart(SubRecord<ActualPerson, Player>(&PersonPanel::PlayerOf, PlayerFields()));
    // The retirement date is a member of ActualPerson, not of Player, so it cannot join
    // PlayerFields and needs a part of its own.
    AddPart(SubRecord<ActualPerson, ActualPerson>(&PersonPanel::AsPlayer,
        { Fields<ActualPerson>::Date("RetirementDate", &ActualPerson::GetRetirementDate,
            &ActualPerson::SetRetirementDate) }));
    AddPart(MakeStartingInjuryGrid());
    AddPart(MakeBanGrid());
}
