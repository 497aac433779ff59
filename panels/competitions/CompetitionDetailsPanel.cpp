/*
 * Describes a competition's details as a table of fields, which the constructor passes to its
 * base. Names are shown through getters for the current language and edited through the getters
 * and setters of CompetitionLang. Colour fields are joined on at the end, and whether they apply
 * depends on the nation picked above them.
 */
#include "panels/competitions/CompetitionDetailsPanel.h"

#include "panels/binding/ColourPairFields.h"
#include "panels/binding/Fields.h"
#include "world/ContinentTable.h"
#include "world/NationTable.h"

namespace {

FieldTable<Competition> DetailsFields()
{
    using F = Fields<Competition>;
    FieldTable<Competition> table = {
        F::UniqueId("UniqueID"),
        // A competition without names in the current language shows none
        // rather than the previous competition's.
        F::ShownText("Name", &Competition::GetCurrentName),
        F::ShownText("ShortName", &Competition::GetCurrentShortName),
        F::ShownText("ThreeLetterName", &Competition::GetCurrentThreeLetterName),
        F::EditButton(
            "EditName", wxTRANSLATE("Edit Name"), &CompetitionLang::GetName, &CompetitionLang::SetName),
        F::EditButton("EditShortName", wxTRANSLATE("Edit Short Name"), &CompetitionLang::GetShortName,
            &CompetitionLang::SetShortName),
        F::EditButton("EditThreeLetterName", wxTRANSLATE("Edit Three Letter Name"),
            &CompetitionLang::GetThreeLetterName, &CompetitionLang::SetThreeLetterName),
        F::Picker("Continent", &Database::GetContinentTable, &Competition::GetContinent,
            &Competition::SetContinent),
        // The colours follow the nation at once.
        F::Picker("Nation", &Database::GetNationTable, &Competition::GetNation, &Competition::SetNation)
            .After(AfterChange::kRefresh),
        F::Spin("Reputation", &Competition::GetReputation, &Competition::SetReputation),
        F::Spin("CompetitionLevel", &Competition::GetCompetitionLevel, &Competition::SetCompetitionLevel),
        F::Check("UsesSquadNumbers", &Competition::GetUsesSquadNumbers, &Competition::SetUsesSquadNumbers),
    };
    // The condition is true only without a nation: with one set, GetNation is not null and the
    // answer is false, so the competition's own colours are disabled. It reads the competition
    // each time it is called, which is why the nation picker asks for a refresh; without that the
    // colours would keep their earlier state.
    AppendFields(table, ColourPairFields<Competition>([](const Competition& competition) {
        return competition.GetNation() == nullptr;
    }));
    return table;
}

} // namespace

CompetitionDetailsPanel::CompetitionDetailsPanel(wxWindow* parent)
    : CompetitionPanel(parent, "CompetitionDetailsPanel", vex::Section::kCompetitionDetails, DetailsFields())
{
}
