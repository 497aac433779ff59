/*
 * Holds the table of filter dialogs that the XRC writer turns into resources, one entry per
 * dialog. Each entry pairs a resource name and title with a function that creates the filter, so
 * no filter exists until the writer asks for one. Only the person dialog is split into pages; the
 * others show their rules in one run of columns.
 */
#include "tools/filterxrc/FilterDialogLayout.h"

#include "filters/AwardFilter.h"
#include "filters/CityFilter.h"
#include "filters/ClubFilter.h"
#include "filters/CompetitionFilter.h"
#include "filters/InjuryFilter.h"
#include "filters/LanguageFilter.h"
#include "filters/MediaSourceFilter.h"
#include "filters/NationFilter.h"
#include "filters/PersonFilter.h"
#include "filters/StadiumFilter.h"

namespace {

// Gives each filter class a plain function of the same signature, which the layout's makeFilter
// pointer can hold.
template <class KindFilter> std::unique_ptr<Filter> Make()
{
    return std::make_unique<KindFilter>();
}

std::unique_ptr<Filter> MakeEmpty()
{
    return std::make_unique<Filter>();
}

// The person filter has some 140 rules: five pages of two columns keep the
// dialog within a 1280 by 800 screen.
std::vector<FilterDialogPage> PersonPages()
{
    // Each pair is a first and last rule label, both included, in filter order. The writer fails
    // if a label is not among the shown rules, a run is reversed, or a shown rule falls on two
    // pages or none.
    return {
        {"Details", {{"Ability", "Injury"}, {"Height", "Weight"}}},
        {"Attributes", {{"Adaptability", "Reflexes"}}},
        {"More Attributes", {{"FirstTouch", "Concentration"}}},
        {"Positions and Tactics", {{"Goalkeeper", "Width"}}},
        {"Non Player", {{"NonPlayerAbility", "NonPlayerWorldReputation"}, {"BuyingPlayers", "Physiotherapy"}}},
    };
}

std::vector<FilterDialogLayout> MakeLayouts()
{
    std::vector<FilterDialogLayout> layouts;
    auto add = [&layouts](const char* resource, const char* title, std::unique_ptr<Filter> (*make)()) {
        layouts.push_back(FilterDialogLayout{resource, title, make, {}, 13});
        // This pointer lasts only until the next push_back may move the entries, so the person
        // layout is finished before the next add.
        return &layouts.back();
    };
    FilterDialogLayout* person = add("PersonFilterDialog", "Person Filter", Make<PersonFilter>);
    person->pages = PersonPages();
    // With 16 rows, a page of 30 rules gets two columns of 15; the default 13 would make three of
    // 10.
    person->rowsPerColumn = 16;
    add("ClubFilterDialog", "Club Filter", Make<ClubFilter>);
    add("NationFilterDialog", "Nation Filter", Make<NationFilter>);
    add("CityFilterDialog", "City Filter", Make<CityFilter>);
    add("CompetitionFilterDialog", "Competition Filter", Make<CompetitionFilter>);
    add("StadiumFilterDialog", "Stadium Filter", Make<StadiumFilter>);
    add("InjuryFilterDialog", "Injury Filter", Make<InjuryFilter>);
    add("MediaSourceFilterDialog", "Media Source Filter", Make<MediaSourceFilter>);
    add("LanguageFilterDialog", "Language Filter", Make<LanguageFilter>);
    add("AwardFilterDialog", "Award Filter", Make<AwardFilter>);
    add("SimpleFilterDialog", "Filter", MakeEmpty);
    return layouts;
}

} // namespace

const std::vector<FilterDialogLayout>& GetFilterDialogLayouts()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const std::vector<FilterDialogLayout> layouts = MakeLayouts();
    return layouts;
}
