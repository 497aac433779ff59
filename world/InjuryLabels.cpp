/*
 * Turns an injury's coded bytes into display labels. Each constant table pairs codes with strings,
 * a Vocabulary is built over it, and the functions at the end ask the matching Vocabulary for a
 * label. wxTRANSLATE only marks a string for the message catalogue and yields the plain literal,
 * so the tables can be constexpr.
 */
#include "world/InjuryLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

// The category is stored signed: -1 is "Any".
constexpr VocabularyEntry kCategoryEntries[] = {
    {-1, wxTRANSLATE("Any")},
    {0, wxTRANSLATE("Internal")},
    {1, wxTRANSLATE("Foot")},
    {2, wxTRANSLATE("Shin")},
    {3, wxTRANSLATE("Knee")},
    {4, wxTRANSLATE("Thigh")},
    {5, wxTRANSLATE("Groin")},
    {6, wxTRANSLATE("Upper Body")},
    {7, wxTRANSLATE("Hand")},
    {8, wxTRANSLATE("Arm")},
    {9, wxTRANSLATE("Shoulder")},
    {10, wxTRANSLATE("Neck")},
    {11, wxTRANSLATE("Head")},
    {12, wxTRANSLATE("Rehabilitaion")},
};
constexpr VocabularyEntry kCauseEntries[] = {
    {0, wxTRANSLATE("Invalid")},
    {1, wxTRANSLATE("Impact with Player")},
    {2, wxTRANSLATE("Fall Impact")},
    {3, wxTRANSLATE("Lifting Weights")},
    {4, wxTRANSLATE("Turning Sharply")},
    {5, wxTRANSLATE("Sprinting")},
    {6, wxTRANSLATE("Jumping")},
    {7, wxTRANSLATE("Wear and Tear")},
    {8, wxTRANSLATE("Kicking Ball")},
    {9, wxTRANSLATE("Catching Ball")},
};
// The scale runs downwards: 1 is the gravest injury and 5 the mildest.
constexpr VocabularyEntry kSeriousnessEntries[] = {
    {0, wxTRANSLATE("Invalid")},
    {1, wxTRANSLATE("Potentially Career Threatening")},
    {2, wxTRANSLATE("Serious Injury")},
    {3, wxTRANSLATE("Moderate Injury")},
    {4, wxTRANSLATE("Minor Injury")},
    {5, wxTRANSLATE("Walking Wounded")},
};
// This table has no entry for 0. "Any" is 2 here, but 1 for seasons and -1 for categories, so
// codes can't be carried from one table to another.
constexpr VocabularyEntry kAgeRuleEntries[] = {
    {1, wxTRANSLATE("Over 28")},
    {2, wxTRANSLATE("Any")},
};
constexpr VocabularyEntry kCommonSeasonEntries[] = {
    {0, wxTRANSLATE("Invalid")},
    {1, wxTRANSLATE("Any")},
    {2, wxTRANSLATE("Summer")},
    {3, wxTRANSLATE("Winter")},
};

} // namespace

const Vocabulary kInjuryCategories(kCategoryEntries);
const Vocabulary kInjuryCauses(kCauseEntries);
const Vocabulary kInjurySeriousness(kSeriousnessEntries);
const Vocabulary kInjuryAgeRules(kAgeRuleEntries);
const Vocabulary kInjuryCommonSeasons(kCommonSeasonEntries);

} // namespace vex

bool GetInjuryCategoryName(uint8_t code, wxString& name)
{
    // The cast brings back the sign: 255 becomes -1 and finds "Any", while 12 stays 12.
    return vex::kInjuryCategories.GetLabelOf(static_cast<int8_t>(code), name);
}

bool GetInjuryCauseName(uint8_t code, wxString& name)
{
    return vex::kInjuryCauses.GetLabelOf(code, name);
}

bool GetInjurySeriousnessName(uint8_t code, wxString& name)
{
    return vex::kInjurySeriousness.GetLabelOf(code, name);
}
