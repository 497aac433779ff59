/*
 * Lists the fields of a nation's details and passes them to the base panel, which is all the
 * constructor does. Each of the four names has a read-only field for the current language and a
 * separate button that edits it through NationLang. The remaining fields read and write the nation
 * directly.
 */
#include "panels/nations/NationDetailsPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "world/CityTable.h"
#include "world/ContinentTable.h"
#include "world/RegionTable.h"
#include "world/StadiumTable.h"

namespace {

// No field here asks for a refresh after a change, so a setter that came to alter another shown
// field would need After(AfterChange::kRefresh), or that control would go on showing the old
// value. The stadium goes straight to Nation::SetStadium: MainTeamSetter takes only setters of
// Club, so it can't be used to guard this one.
FieldTable<Nation> NationDetailsFields()
{
    using F = Fields<Nation>;
    // A nation without an entry in the current language shows empty names.
    return {
        F::UniqueId("UniqueID"),
        F::ShownText("Name", [](const Nation& nation) { return nation.GetName(); }),
        F::ShownText("ShortName", [](const Nation& nation) { return nation.GetShortName(); }),
        F::ShownText("ThreeLetterName", &Nation::GetCurrentThreeLetterName),
        F::ShownText("NationalityName", &Nation::GetCurrentNationalityName),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &NationLang::GetName, &NationLang::SetName),
        F::EditButton("EditShortName", wxTRANSLATE("Edit Short Name"), &NationLang::GetShortName,
            &NationLang::SetShortName),
        F::EditButton("EditThreeLetterName", wxTRANSLATE("Edit Three Letter Name"),
            &NationLang::GetThreeLetterName, &NationLang::SetThreeLetterName),
        F::EditButton("EditNationalityName", wxTRANSLATE("Edit Nationality Name"),
            &NationLang::GetNationalityName, &NationLang::SetNationalityName),
        F::Picker("CapitalCity", &Database::GetCityTable, &Nation::GetCapitalCity, &Nation::SetCapitalCity),
        F::Picker("Continent", &Database::GetContinentTable, &Nation::GetContinent, &Nation::SetContinent),
        F::Picker("Region", &Database::GetRegionTable, &Nation::GetRegion, &Nation::SetRegion),
        // The main team's stadium; a nation without teams keeps none.
        F::Picker("Stadium", &Database::GetStadiumTable, &Nation::GetStadium, &Nation::SetStadium),
        F::Spin("Reputation", &Nation::GetReputation, &Nation::SetReputation),
        F::Spin("LeagueStandard", &Nation::GetLeagueStandard, &Nation::SetLeagueStandard),
    };
}

} // namespace

NationDetailsPanel::NationDetailsPanel(wxWindow* parent)
    : NationPanel(parent, "NationDetailsPanel", vex::Section::kNationDetails, NationDetailsFields())
{
}
