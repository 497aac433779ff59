#include "panels/awards/AwardDetailsPanel.h"

#include "panels/binding/ColourPairFields.h"
#include "panels/binding/Fields.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/NationTable.h"

namespace {

FieldTable<Award> DetailsFields()
{
    using F = Fields<Award>;
    using A = Award;
    FieldTable<Award> table = {
        F::UniqueId("UniqueID"),
        // An award without a name in the current language shows none
        // rather than the previous award's.
        F::ShownText("Name", &A::GetCurrentName),
        F::ShownText("ShortName", &A::GetCurrentShortName),
        F::EditButton("EditName", wxTRANSLATE("Name"), &AwardLang::GetName, &AwardLang::SetName),
        F::EditButton("EditShortName", wxTRANSLATE("Short Name"), &AwardLang::GetShortName, &AwardLang::SetShortName),
        F::Picker("Continent", &Database::GetContinentTable, &A::GetContinent, &A::SetContinent),
        F::Picker("Nation", &Database::GetNationTable, &A::GetNation, &A::SetNation),
        F::Picker("Competition", &Database::GetCompetitionTable, &A::GetCompetition, &A::SetCompetition),
        F::Spin("Reputation", &A::GetReputation, &A::SetReputation),
        F::Spin("NationalReputation", &A::GetNationalReputation, &A::SetNationalReputation),
        F::Spin("WinnerHomeReputation", &A::GetWinnerHomeReputation, &A::SetWinnerHomeReputation),
        F::Spin("WinnerWorldReputation", &A::GetWinnerWorldReputation, &A::SetWinnerWorldReputation),
    };
    for (Field<Award>& row : ColourPairFields<Award>())
        table.push_back(std::move(row));
    return table;
}

} // namespace

AwardDetailsPanel::AwardDetailsPanel(wxWindow* parent)
    : AwardPanel(parent, "AwardDetailsPanel", vex::Section::kAwardDetails, DetailsFields())
{
}
