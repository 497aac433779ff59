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
    using O = Official;
    return {
        F::Spin("OfficialCurrentAbility", &O::GetCurrentAbility, &O::SetCurrentAbility),
        F::Spin("OfficialPotentialAbility", &O::GetPotentialAbility, &O::SetPotentialAbility),
        F::Spin("OfficialReputation", &O::GetReputation, &O::SetReputation),
        F::Spin("OfficialAllowingFlow", &O::GetAllowingFlow, &O::SetAllowingFlow),
        F::Spin("OfficialDiscipline", &O::GetDiscipline, &O::SetDiscipline),
        F::Spin("OfficialImportantMatches", &O::GetImportantMatches, &O::SetImportantMatches),
        F::Spin("OfficialPressure", &O::GetPressure, &O::SetPressure),
        F::Spin("OfficialRefereeing", &O::GetRefereeing, &O::SetRefereeing),
        F::Spin("OfficialRunningLine", &O::GetRunningLine, &O::SetRunningLine),
        F::Spin("OfficialTimeKeeping", &O::GetTimeKeeping, &O::SetTimeKeeping),
        F::Check("OfficialIsFIFAOfficial", &O::IsFIFAOfficial, &O::SetFIFAOfficial),
        F::Check("OfficialIsContinentalOfficial", &O::IsContinentalOfficial, &O::SetContinentalOfficial),
        F::Check("OfficialIsAssistantRefereeOnly", &O::IsAssistantRefereeOnly, &O::SetAssistantRefereeOnly),
        F::Picker("OfficialCity", &Database::GetCityTable, &O::GetCity, &O::SetCity),
        F::RecordList<Competition>("RefereeCompetitions", &Database::GetCompetitionTable, &O::GetRefereeCompetitions,
            &O::AddRefereeCompetition, &O::RemoveRefereeCompetition),
        F::RecordList<Competition>("AssistantCompetitions", &Database::GetCompetitionTable,
            &O::GetAssistantCompetitions, &O::AddAssistantCompetition, &O::RemoveAssistantCompetition),
    };
}

} // namespace

OfficialDataPanel::OfficialDataPanel(wxWindow* parent)
    : PersonPanel(parent, "OfficialDataPanel", vex::Section::kPersonOfficialData, {})
{
    AddPart(SubRecord<ActualPerson, Official>(&PersonPanel::OfficialOf, OfficialFields()));
}
