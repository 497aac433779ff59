#include "panels/competitions/CompetitionDetailsPanel.h"

#include "panels/binding/ColourPairFields.h"
#include "panels/binding/Fields.h"
#include "world/ContinentTable.h"
#include "world/NationTable.h"

namespace {

FieldTable<Competition> DetailsFields()
{
    using F = Fields<Competition>;
    using C = Competition;
    using L = CompetitionLang;
    FieldTable<Competition> table = {
        F::UniqueId("UniqueID"),
        // A competition without names in the current language shows none
        // rather than the previous competition's.
        F::ShownText("Name", &C::GetCurrentName),
        F::ShownText("ShortName", &C::GetCurrentShortName),
        F::ShownText("ThreeLetterName", &C::GetCurrentThreeLetterName),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &L::GetName, &L::SetName),
        F::EditButton("EditShortName", wxTRANSLATE("Edit Short Name"), &L::GetShortName, &L::SetShortName),
        F::EditButton("EditThreeLetterName", wxTRANSLATE("Edit Three Letter Name"), &L::GetThreeLetterName,
            &L::SetThreeLetterName),
        F::Picker("Continent", &Database::GetContinentTable, &C::GetContinent, &C::SetContinent),
        // The colours follow the nation at once.
        F::Picker("Nation", &Database::GetNationTable, &C::GetNation, &C::SetNation).After(AfterChange::kRefresh),
        F::Spin("Reputation", &C::GetReputation, &C::SetReputation),
        F::Spin("CompetitionLevel", &C::GetCompetitionLevel, &C::SetCompetitionLevel),
        F::Check("UsesSquadNumbers", &C::GetUsesSquadNumbers, &C::SetUsesSquadNumbers),
    };
    for (Field<Competition>& row :
        ColourPairFields<Competition>([](const C& competition) { return competition.GetNation() == nullptr; }))
        table.push_back(std::move(row));
    return table;
}

} // namespace

CompetitionDetailsPanel::CompetitionDetailsPanel(wxWindow* parent)
    : CompetitionPanel(parent, "CompetitionDetailsPanel", vex::Section::kCompetitionDetails, DetailsFields())
{
}
