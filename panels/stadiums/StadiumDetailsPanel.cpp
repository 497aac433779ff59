/*
 * Binds a stadium's values, its linked records and its name to the controls of one panel. Each
 * table entry joins a control name to a getter and, where the control can write, a setter, so
 * reading and writing a value are defined in one place. The table is built for each panel and
 * moved into the base, which does the rest of the work.
 */
#include "panels/stadiums/StadiumDetailsPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/StadiumLabels.h"
#include "world/StadiumTable.h"

namespace {

FieldTable<Stadium> StadiumDetailsFields()
{
    using F = Fields<Stadium>;
    // The first argument is the name of the control in the resource, so a control renamed there
    // must be renamed here too. The name has two entries: the text only reads it, and the Edit
    // button holds the setter. A picker also names the database table whose records it offers, so
    // the nearby stadium is chosen from the stadium table and the owner from the club table. The
    // choice boxes here write only a value that differs from the stored one.
    return {
        F::UniqueId("UniqueID"),
        F::LanguageText("Name", &StadiumLang::GetName),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &StadiumLang::GetName, &StadiumLang::SetName),
        F::Spin("StadiumCapacity", &Stadium::GetCapacity, &Stadium::SetCapacity),
        F::Spin("StadiumSeatingCapacity", &Stadium::GetSeatingCapacity, &Stadium::SetSeatingCapacity),
        F::Spin("StadiumExpansionCapacity", &Stadium::GetExpansionCapacity, &Stadium::SetExpansionCapacity),
        F::Spin("StadiumUsedCapacity", &Stadium::GetUsedCapacity, &Stadium::SetUsedCapacity),
        F::Spin("StadiumDecay", &Stadium::GetDecay, &Stadium::SetDecay),
        F::Spin("PitchLength", &Stadium::GetPitchLength, &Stadium::SetPitchLength),
        F::Spin("PitchWidth", &Stadium::GetPitchWidth, &Stadium::SetPitchWidth),
        F::Picker("City", &Database::GetCityTable, &Stadium::GetCity, &Stadium::SetCity),
        F::Picker("StadiumOwner", &Database::GetClubTable, &Stadium::GetOwnerClub, &Stadium::SetOwner),
        F::Picker("NearByStadium", &Database::GetStadiumTable, &Stadium::GetNearbyStadium,
            &Stadium::SetNearbyStadium),
        F::Check("IsStadiumExtinct", &Stadium::IsExtinct, &Stadium::SetExtinct),
        F::Check("IsCovered", &Stadium::IsCovered, &Stadium::SetCovered),
        F::Check("HasUndersoilHeating", &Stadium::HasUndersoilHeating, &Stadium::SetUndersoilHeating),
        F::Choice("PitchType", vex::kPitchTypes, &Stadium::GetPitchType, &Stadium::SetPitchType,
            ChoiceWrite::kWhenDifferent),
        F::Choice("StadiumState", vex::kStadiumStates, &Stadium::GetState, &Stadium::SetState,
            ChoiceWrite::kWhenDifferent),
        // Each usage box is filled from the list and searched over its own items.
        F::Choice("UsedByNationalTeam", vex::kNationalTeamUses, &Stadium::GetUsedByNationalTeam,
            &Stadium::SetUsedByNationalTeam, ChoiceWrite::kWhenDifferent),
        F::Choice("UsedByNationalU21Team", vex::kNationalTeamUses, &Stadium::GetUsedByNationalU21Team,
            &Stadium::SetUsedByNationalU21Team, ChoiceWrite::kWhenDifferent),
        F::Date("StadiumBuildDate", &Stadium::GetBuildDate, &Stadium::SetBuildDate),
    };
}

} // namespace

StadiumDetailsPanel::StadiumDetailsPanel(wxWindow* parent)
    : StadiumPanel(parent, "StadiumPanel", vex::Section::kStadiumDetails, StadiumDetailsFields())
{
    OwnValuesInCurrentLanguage();
}
