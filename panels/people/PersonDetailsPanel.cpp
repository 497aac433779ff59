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
    using P = ActualPerson;
    const auto playing = [](const P& person) { return person.IsPlayer(true); };
    return {
        F::UniqueId("UniqueID"),
        F::Text("FirstName", &P::GetFirstName, &P::SetFirstName),
        F::Text("SecondName", &P::GetSecondName, &P::SetSecondName),
        F::Text("CommonName", &P::GetCommonName, &P::SetCommonName),
        F::Text("FullName", &P::GetFullName, &P::SetFullName),
        F::Picker("Nation", &Database::GetNationTable, &P::GetNation, &P::SetNation),
        F::Check("DeclaredForNation", &P::IsDeclaredForNation, &P::SetDeclaredForNation).EnabledWhen(playing),
        F::Check("InternationalRetirement", &P::IsInternationallyRetired, &P::SetInternationallyRetired)
            .EnabledWhen(playing),
        F::RecordList<Nation>("SecondNations", &Database::GetNationTable, &P::GetSecondNations,
            &P::AddSecondNation, &P::RemoveSecondNation),
        // A new type rebuilds the person's parts; its sections change with
        // them, so the main window shows the person again.
        F::Choice("PersonType", vex::kPersonTypes, &P::GetPersonType, &P::SetPersonType, ChoiceWrite::kWhenDifferent)
            .Then([](wxWindow* owner, P& person) { SendShowRecord(owner, &person); }),
        F::Check("Female", &P::IsFemale, &P::SetFemale).EnabledWhen([](const P& person) {
            return IsPhysioJob(person.GetClubJob());
        }),
        F::Date("DateOfBirth", &P::GetDateOfBirth, &P::SetDateOfBirth),
        F::Picker("CityOfBirth", &Database::GetCityTable, &P::GetCityOfBirth, &P::SetCityOfBirth),
        F::Spin("InternationalApps", &P::GetInternationalAppearances, &P::SetInternationalAppearances),
        F::Spin("InternationalGoals", &P::GetInternationalGoals, &P::SetInternationalGoals),
        F::Spin("U21InternationalApps", &P::GetU21InternationalAppearances, &P::SetU21InternationalAppearances),
        F::Spin("U21InternationalGoals", &P::GetU21InternationalGoals, &P::SetU21InternationalGoals),
    };
}

} // namespace

PersonDetailsPanel::PersonDetailsPanel(wxWindow* parent)
    : PersonPanel(parent, "PersonDetailsPanel", vex::Section::kPersonDetails, DetailsFields())
{
}
