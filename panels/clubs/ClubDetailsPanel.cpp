/*
 * Describes the whole panel as one field table handed to the base constructor, with no further
 * parts. The name boxes only show the club's current names; changes to them go through the edit
 * buttons, which work on ClubLang entries instead of the club. The remaining fields read and write
 * the club directly, except the reputation, whose setter is wrapped for the main team.
 */
#include "panels/clubs/ClubDetailsPanel.h"

#include "panels/binding/Fields.h"
#include "panels/clubs/MainTeamSetter.h"
#include "world/ClubLabels.h"
#include "world/NationTable.h"

namespace {

// Each shown name has an edit button using the ClubLang getter and setter of the same name, so a
// new kind of name needs both fields. wxTRANSLATE only marks a title for the message catalogue and
// leaves the text itself untranslated at this point.
FieldTable<Club> DetailsFields()
{
    using F = Fields<Club>;
    // The names of the current language; a club without an entry in it
    // shows them empty.
    return {
        F::UniqueId("UniqueID"),
        F::ShownText("Name", [](const Club& club) { return club.GetName(); }),
        F::ShownText("ShortName", [](const Club& club) { return club.GetShortName(); }),
        F::ShownText("SixLetterName", &Club::GetCurrentSixLetterName),
        F::ShownText("Nickname", &Club::GetCurrentNickname),
        F::ShownText("Nickname2", &Club::GetCurrentNickname2),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &ClubLang::GetName, &ClubLang::SetName),
        F::EditButton("EditShortName", wxTRANSLATE("Edit Short Name"), &ClubLang::GetShortName, &ClubLang::SetShortName),
        F::EditButton("EditSixLetterName", wxTRANSLATE("Edit Six Letter Name"), &ClubLang::GetSixLetterName,
            &ClubLang::SetSixLetterName),
        F::EditButton("EditNickname", wxTRANSLATE("Edit Nickname"), &ClubLang::GetNickname, &ClubLang::SetNickname),
        F::EditButton("EditNickname2", wxTRANSLATE("Edit Second Nickname"), &ClubLang::GetNickname2,
            &ClubLang::SetNickname2),
        F::Picker("Nation", &Database::GetNationTable, &Club::GetNation, &Club::SetNation),
        F::SpinPanel("YearFounded", &Club::GetYearFounded, &Club::SetYearFounded),
        F::Choice("ProfessionalStatus", vex::kProfessionalStatuses, &Club::GetProfessionalStatus,
            &Club::SetProfessionalStatus),
        F::Spin("Morale", &Club::GetMorale, &Club::SetMorale),
        // The main team's reputation.
        F::Spin("Reputation", &Club::GetReputation, MainTeamSetter(&Club::SetReputation)),
    };
}

} // namespace

ClubDetailsPanel::ClubDetailsPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubDetailsPanel", vex::Section::kClubDetails, DetailsFields())
{
}
