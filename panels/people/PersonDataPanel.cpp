/*
 * Joins two ways of editing a person: a plain binding table for values that occur once, and a row
 * grid for the language links, whose number varies. Each grid column wraps one binding for a
 * PersonLanguageLink, and the grid's operations list, add and delete links through the person.
 * Neither goes through a projection, so nothing here depends on the person being a player, a
 * non-player or an official.
 */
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
    // Determination is bound to the person here, so the player and staff panels leave out the
    // attribute without a control instead of offering it a second time.
    return {
        F::Spin("Adaptability", &ActualPerson::GetAdaptability, &ActualPerson::SetAdaptability),
        F::Spin("Ambition", &ActualPerson::GetAmbition, &ActualPerson::SetAmbition),
        F::Spin("Controversy", &ActualPerson::GetControversy, &ActualPerson::SetControversy),
        F::Spin("Determination", &ActualPerson::GetDetermination, &ActualPerson::SetDetermination),
        F::Spin("Loyality", &ActualPerson::GetLoyalty, &ActualPerson::SetLoyalty),
        F::Spin("Pressure", &ActualPerson::GetPressure, &ActualPerson::SetPressure),
        F::Spin("Professionalism", &ActualPerson::GetProfessionalism, &ActualPerson::SetProfessionalism),
        F::Spin("Sportsmanship", &ActualPerson::GetSportsmanship, &ActualPerson::SetSportsmanship),
        F::Spin("Temperament", &ActualPerson::GetTemperament, &ActualPerson::SetTemperament),
        F::Spin("JobPreferenceManager", &ActualPerson::GetJobPreferenceManager,
            &ActualPerson::SetJobPreferenceManager),
        F::Spin("JobPreferenceAssistantManager", &ActualPerson::GetJobPreferenceAssistantManager,
            &ActualPerson::SetJobPreferenceAssistantManager),
        F::Spin(
            "JobPreferenceCoach", &ActualPerson::GetJobPreferenceCoach, &ActualPerson::SetJobPreferenceCoach),
        F::Spin("JobPreferencePhysio", &ActualPerson::GetJobPreferencePhysio,
            &ActualPerson::SetJobPreferencePhysio),
        F::Spin(
            "JobPreferenceScout", &ActualPerson::GetJobPreferenceScout, &ActualPerson::SetJobPreferenceScout),
        F::Spin("JobPreferenceGoalkeepingCoach", &ActualPerson::GetJobPreferenceGoalkeepingCoach,
            &ActualPerson::SetJobPreferenceGoalkeepingCoach),
        F::Spin("JobPreferenceFitnessCoach", &ActualPerson::GetJobPreferenceFitnessCoach,
            &ActualPerson::SetJobPreferenceFitnessCoach),
    };
}

// One row per language link: the language and the proficiency.
std::unique_ptr<PanelPart<ActualPerson>> MakeLanguageGrid()
{
    using Grid = RowGrid<ActualPerson, PersonLanguageLink>;
    using F = Fields<PersonLanguageLink>;
    // wxTRANSLATE only marks a heading for the translation catalogue and leaves the string in
    // English, so the heading still has to be looked up when it is shown. The proficiency range
    // takes in -1 as well as 0 to 10.
    std::vector<Grid::Column> columns = {
        Grid::Column(F::Picker("LanguageLinkLanguage", &Database::GetLanguageTable,
                         &PersonLanguageLink::GetLanguage, &PersonLanguageLink::SetLanguage),
            wxTRANSLATE("Language"))
            .Width(120),
        Grid::Column(F::Spin("LanguageProficiency", &PersonLanguageLink::GetProficiency,
                         &PersonLanguageLink::SetProficiency),
            wxTRANSLATE("Proficiency"))
            .Range(-1, 10)
            .Width(110),
    };
    Grid::Operations operations;
    // The count and the index function must describe the same list; with a count of 3 the links
    // are those at 0, 1 and 2.
    operations.items = Grid::Operations::ListedByIndex(&ActualPerson::GetLanguageCount, &ActualPerson::GetLanguageAt);
    operations.add = [](ActualPerson& person) { return person.AddLanguage(); };
    // The link is named by pointer, not by row number, and nothing in this callback touches it
    // after DeleteLanguage.
    operations.remove = [](ActualPerson& person, PersonLanguageLink* link) { person.DeleteLanguage(link); };
    // The last name is a pattern with room for a number: 2 gives "LanguageSelected2". Columns and
    // operations are moved into the grid, so neither local may be used after this statement.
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
