/*
 * Binds a single table straight to the person, with no sub-record and no added part. Besides its
 * accessors a field here can carry two hooks: EnabledWhen, a test on the person that decides
 * whether the control is enabled, and Then, an action that follows a choice. The person type uses
 * the second to send a show-record event, so this panel asks for the person to be shown again
 * without knowing the main window's class.
 */
#include "panels/people/PersonDetailsPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/ShowRecordEvent.h"
#include "people/JobCodes.h"
#include "people/PersonTypeLabels.h"
#include "world/CityTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

namespace {

FieldTable<ActualPerson> DetailsFields()
{
    using F = Fields<ActualPerson>;
    // Shared by the two checks on international status. It is the test PersonPanel::AsPlayer
    // makes, so someone who is both player and non-player passes, while a non-player only or an
    // official does not. The lambda captures nothing, so the table can keep it after this function
    // has returned.
    const auto playing = [](const ActualPerson& person) { return person.IsPlayer(true); };
    // The enabling rules look at different things: the two international checks follow the playing
    // side, but Female follows the club job alone, so it is disabled for any person whose job
    // IsPhysioJob rejects.
    return {
        F::UniqueId("UniqueID"),
        F::Text("FirstName", &ActualPerson::GetFirstName, &ActualPerson::SetFirstName),
        F::Text("SecondName", &ActualPerson::GetSecondName, &ActualPerson::SetSecondName),
        F::Text("CommonName", &ActualPerson::GetCommonName, &ActualPerson::SetCommonName),
        F::Text("FullName", &ActualPerson::GetFullName, &ActualPerson::SetFullName),
        F::Picker("Nation", &Database::GetNationTable, &ActualPerson::GetNation, &ActualPerson::SetNation),
        F::Check("DeclaredForNation", &ActualPerson::IsDeclaredForNation, &ActualPerson::SetDeclaredForNation)
            .EnabledWhen(playing),
        F::Check("InternationalRetirement", &ActualPerson::IsInternationallyRetired,
            &ActualPerson::SetInternationallyRetired)
            .EnabledWhen(playing),
        F::RecordList<Nation>("SecondNations", &Database::GetNationTable, &ActualPerson::GetSecondNations,
            &ActualPerson::AddSecondNation, &ActualPerson::RemoveSecondNation),
        // A new type rebuilds the person's parts; its sections change with
        // them, so the main window shows the person again.
        F::Choice("PersonType", vex::kPersonTypes, &ActualPerson::GetPersonType, &ActualPerson::SetPersonType,
            ChoiceWrite::kWhenDifferent)
            .Then([](wxWindow* owner, ActualPerson& person) { SendShowRecord(owner, &person); }),
        F::Check("Female", &ActualPerson::IsFemale, &ActualPerson::SetFemale)
            .EnabledWhen([](const ActualPerson& person) { return IsPhysioJob(person.GetClubJob()); }),
        F::Date("DateOfBirth", &ActualPerson::GetDateOfBirth, &ActualPerson::SetDateOfBirth),
        F::Picker("CityOfBirth", &Database::GetCityTable, &ActualPerson::GetCityOfBirth,
            &ActualPerson::SetCityOfBirth),
        F::Spin("InternationalApps", &ActualPerson::GetInternationalAppearances,
            &ActualPerson::SetInternationalAppearances),
        F::Spin(
            "InternationalGoals", &ActualPerson::GetInternationalGoals, &ActualPerson::SetInternationalGoals),
        F::Spin("U21InternationalApps", &ActualPerson::GetU21InternationalAppearances,
            &ActualPerson::SetU21InternationalAppearances),
        F::Spin("U21InternationalGoals", &ActualPerson::GetU21InternationalGoals,
            &ActualPerson::SetU21InternationalGoals),
    };
}

} // namespace

PersonDetailsPanel::PersonDetailsPanel(wxWindow* parent)
    : PersonPanel(parent, "PersonDetailsPanel", vex::Section::kPersonDetails, DetailsFields())
{
}
