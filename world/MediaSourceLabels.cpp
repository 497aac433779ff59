/*
 * Turns the type, period and scope codes of a media source into label text. Each constant table
 * feeds one Vocabulary, and each lookup function asks its own Vocabulary for the code.
 */
#include "world/MediaSourceLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

// wxTRANSLATE only marks a text for the message catalogue and leaves it untranslated, which lets
// the tables be constants. Code 0 has a label here but not in the other two tables.
constexpr VocabularyEntry kTypeEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Newspaper")},
    {2, wxTRANSLATE("Magazine")},
    {3, wxTRANSLATE("Fanzine")},
    {4, wxTRANSLATE("Radio")},
    {5, wxTRANSLATE("TV")},
    {6, wxTRANSLATE("Website")},
    {7, wxTRANSLATE("Bookmaker")},
    {8, wxTRANSLATE("Injury Sponsor")},
    {9, wxTRANSLATE("Kit Sponsor")},
};
// Periods and scopes start at code 1.
constexpr VocabularyEntry kPeriodEntries[] = {
    {1, wxTRANSLATE("Anytime")},
    {2, wxTRANSLATE("Weekday Morning")},
    {3, wxTRANSLATE("Sunday")},
    {4, wxTRANSLATE("Weekly")},
    {5, wxTRANSLATE("Monthly")},
    {6, wxTRANSLATE("Bi Monthly")},
    {7, wxTRANSLATE("Quarterly")},
    {8, wxTRANSLATE("Yearly")},
    {9, wxTRANSLATE("Weekday Evening")},
    {10, wxTRANSLATE("Monday")},
    {11, wxTRANSLATE("Tuesday")},
    {12, wxTRANSLATE("Wednesday")},
    {13, wxTRANSLATE("Thursday")},
    {14, wxTRANSLATE("Friday")},
    {15, wxTRANSLATE("Saturday")},
};
// The codes must stay equal to MediaSource::Scope, which LinkUp switches on: 2 is Local here and
// selects a city there.
constexpr VocabularyEntry kScopeEntries[] = {
    {1, wxTRANSLATE("Club")},
    {2, wxTRANSLATE("Local")},
    {3, wxTRANSLATE("Regional")},
    {4, wxTRANSLATE("National")},
    {5, wxTRANSLATE("Continental")},
    {6, wxTRANSLATE("Worldwide")},
    {7, wxTRANSLATE("Competition")},
};

} // namespace

// Constants at namespace scope are private to their source file by default; the extern
// declarations in the header make these three visible elsewhere.
const Vocabulary kMediaSourceTypes(kTypeEntries);
const Vocabulary kMediaSourcePeriods(kPeriodEntries);
const Vocabulary kMediaSourceScopes(kScopeEntries);

} // namespace vex

bool GetMediaSourceTypeName(uint8_t code, wxString& name)
{
    return vex::kMediaSourceTypes.GetLabelOf(code, name);
}

bool GetMediaSourcePeriodName(uint8_t code, wxString& name)
{
    return vex::kMediaSourcePeriods.GetLabelOf(code, name);
}

bool GetMediaSourceScopeName(uint8_t code, wxString& name)
{
    return vex::kMediaSourceScopes.GetLabelOf(code, name);
}
