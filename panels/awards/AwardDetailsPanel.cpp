/*
 * Describes an award's details as a table of rows and passes it to the base panel, adding no
 * behaviour of its own. Each row ties a control's name to the accessors that read and write its
 * value. Names are shown by one kind of row and edited by another, while the pickers for
 * continent, nation and competition take their choices from the database's tables.
 */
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
    // The shown texts read the award in the current language, whereas the Edit buttons work
    // through AwardLang's accessors, so a new per-language text needs both rows.
    FieldTable<Award> table = {
        F::UniqueId("UniqueID"),
        // An award without a name in the current language shows none
        // rather than the previous award's.
        F::ShownText("Name", &Award::GetCurrentName),
        F::ShownText("ShortName", &Award::GetCurrentShortName),
        F::EditButton("EditName", wxTRANSLATE("Name"), &AwardLang::GetName, &AwardLang::SetName),
        F::EditButton(
            "EditShortName", wxTRANSLATE("Short Name"), &AwardLang::GetShortName, &AwardLang::SetShortName),
        F::Picker("Continent", &Database::GetContinentTable, &Award::GetContinent, &Award::SetContinent),
        F::Picker("Nation", &Database::GetNationTable, &Award::GetNation, &Award::SetNation),
        F::Picker(
            "Competition", &Database::GetCompetitionTable, &Award::GetCompetition, &Award::SetCompetition),
        F::Spin("Reputation", &Award::GetReputation, &Award::SetReputation),
        F::Spin("NationalReputation", &Award::GetNationalReputation, &Award::SetNationalReputation),
        F::Spin("WinnerHomeReputation", &Award::GetWinnerHomeReputation, &Award::SetWinnerHomeReputation),
        F::Spin("WinnerWorldReputation", &Award::GetWinnerWorldReputation, &Award::SetWinnerWorldReputation),
    };
    // No rule is passed, so the three colour rows get no enabledWhen and do not depend on the
    // award's values.
    AppendFields(table, ColourPairFields<Award>());
    return table;
}

} // namespace

AwardDetailsPanel::AwardDetailsPanel(wxWindow* parent)
    : AwardPanel(parent, "AwardDetailsPanel", vex::Section::kAwardDetails, DetailsFields())
{
}
