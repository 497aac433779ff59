#include "panels/people/PersonDataPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/RowGrid.h"
#include "panels/binding/ScrolledGridHost.h"
#include "people/PersonLanguageLink.h"
#include "world/Language.h"
#include "world/LanguageTable.h"

namespace {

FieldTable<ActualPerson> PersonFields()
{
    using F = Fields<ActualPerson>;
    using P = ActualPerson;
    return {
        F::Spin("Adaptability", &P::GetAdaptability, &P::SetAdaptability),
        F::Spin("Ambition", &P::GetAmbition, &P::SetAmbition),
        F::Spin("Controversy", &P::GetControversy, &P::SetControversy),
        F::Spin("Determination", &P::GetDetermination, &P::SetDetermination),
        F::Spin("Loyality", &P::GetLoyalty, &P::SetLoyalty),
        F::Spin("Pressure", &P::GetPressure, &P::SetPressure),
        F::Spin("Professionalism", &P::GetProfessionalism, &P::SetProfessionalism),
        F::Spin("Sportsmanship", &P::GetSportsmanship, &P::SetSportsmanship),
        F::Spin("Temperament", &P::GetTemperament, &P::SetTemperament),
        F::Spin("JobPreferenceManager", &P::GetJobPreferenceManager, &P::SetJobPreferenceManager),
        F::Spin("JobPreferenceAssistantManager", &P::GetJobPreferenceAssistantManager,
            &P::SetJobPreferenceAssistantManager),
        F::Spin("JobPreferenceCoach", &P::GetJobPreferenceCoach, &P::SetJobPreferenceCoach),
        F::Spin("JobPreferencePhysio", &P::GetJobPreferencePhysio, &P::SetJobPreferencePhysio),
        F::Spin("JobPreferenceScout", &P::GetJobPreferenceScout, &P::SetJobPreferenceScout),
        F::Spin("JobPreferenceGoalkeepingCoach", &P::GetJobPreferenceGoalkeepingCoach,
            &P::SetJobPreferenceGoalkeepingCoach),
        F::Spin("JobPreferenceFitnessCoach", &P::GetJobPreferenceFitnessCoach, &P::SetJobPreferenceFitnessCoach),
    };
}

// One row per language link: the language and the proficiency.
std::unique_ptr<PanelPart<ActualPerson>> MakeLanguageGrid()
{
    using Grid = RowGrid<ActualPerson, PersonLanguageLink>;
    using F = Fields<PersonLanguageLink>;
    using L = PersonLanguageLink;
    std::vector<Grid::Column> columns = {
        Grid::Column(F::Picker("LanguageLinkLanguage", &Database::GetLanguageTable, &L::GetLanguage, &L::SetLanguage),
            wxTRANSLATE("Language"))
            .Width(120),
        Grid::Column(F::Spin("LanguageProficiency", &L::GetProficiency, &L::SetProficiency), wxTRANSLATE("Proficiency"))
            .Range(-1, 10)
            .Width(110),
    };
    Grid::Operations operations;
    operations.items = Grid::Operations::ListedByIndex(&ActualPerson::GetLanguageCount, &ActualPerson::GetLanguageAt);
    operations.add = [](ActualPerson& person) { return person.AddLanguage(); };
    operations.remove = [](ActualPerson& person, L* link) { person.DeleteLanguage(link); };
    return std::make_unique<Grid>(std::make_unique<ScrolledGridHost>("LanguagesScrolledWindow", "AddLanguage",
                                      "DeleteLanguage", "LanguageSelected%i"),
        std::move(columns), std::move(operations));
}

} // namespace

PersonDataPanel::PersonDataPanel(wxWindow* parent)
    : PersonPanel(parent, "PersonDataPanel", vex::Section::kPersonData, PersonFields())
{
    AddPart(MakeLanguageGrid());
}
