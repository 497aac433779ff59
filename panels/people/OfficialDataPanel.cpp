/*
 * Binds every control to the Official object a person holds, not to the person: the panel's own
 * table is empty and one sub-record part carries all the fields. OfficialOf supplies that object,
 * or null when the person is no official. Single values use a getter and a setter, the city picker
 * also names the table it chooses from, and the competition lists have an add and a remove
 * function in place of a setter.
 */
#include "panels/people/OfficialDataPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/SubRecordPart.h"
#include "people/Official.h"
#include "world/CityTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"

namespace {

FieldTable<Official> OfficialFields()
{
    using F = Fields<Official>;
    // Both competition lists choose from the same competition table; only their accessors keep
    // them apart, so a competition added through one goes to the referee functions and through the
    // other to the assistant ones.
    return {
        F::Spin("OfficialCurrentAbility", &Official::GetCurrentAbility, &Official::SetCurrentAbility),
        F::Spin("OfficialPotentialAbility", &Official::GetPotentialAbility, &Official::SetPotentialAbility),
        F::Spin("OfficialReputation", &Official::GetReputation, &Official::SetReputation),
        F::Spin("OfficialAllowingFlow", &Official::GetAllowingFlow, &Official::SetAllowingFlow),
        F::Spin("OfficialDiscipline", &Official::GetDiscipline, &Official::SetDiscipline),
        F::Spin("OfficialImportantMatches", &Official::GetImportantMatches, &Official::SetImportantMatches),
        F::Spin("OfficialPressure", &Official::GetPressure, &Official::SetPressure),
        F::Spin("OfficialRefereeing", &Official::GetRefereeing, &Official::SetRefereeing),
        F::Spin("OfficialRunningLine", &Official::GetRunningLine, &Official::SetRunningLine),
        F::Spin("OfficialTimeKeeping", &Official::GetTimeKeeping, &Official::SetTimeKeeping),
        F::Check("OfficialIsFIFAOfficial", &Official::IsFIFAOfficial, &Official::SetFIFAOfficial),
        F::Check("OfficialIsContinentalOfficial", &Official::IsContinentalOfficial,
            &Official::SetContinentalOfficial),
        F::Check("OfficialIsAssistantRefereeOnly", &Official::IsAssistantRefereeOnly,
            &Official::SetAssistantRefereeOnly),
        F::Picker("OfficialCity", &Database::GetCityTable, &Official::GetCity, &Official::SetCity),
        F::RecordList<Competition>("RefereeCompetitions", &Database::GetCompetitionTable,
            &Official::GetRefereeCompetitions, &Official::AddRefereeCompetition,
            &Official::RemoveRefereeCompetition),
        F::RecordList<Competition>("AssistantCompetitions", &Database::GetCompetitionTable,
            &Official::GetAssistantCompetitions, &Official::AddAssistantCompetition,
            &Official::RemoveAssistantCompetition),
    };
}

} // namespace

OfficialDataPanel::OfficialDataPanel(wxWindow* parent)
    : PersonPanel(parent, "OfficialDataPanel", vex::Section::kPersonOfficialData, {})
{
    // The second template argument must match the type the projection returns and the type the
    // table is built for, here Official in both.
    AddPart(SubRecord<ActualPerson, Official>(&PersonPanel::OfficialOf, OfficialFields()));
}
