/*
 * Pairs the stored codes of a stadium with their labels. The entries hold untranslated text, as
 * wxTRANSLATE only marks a string for the message catalogue.
 */
#include "world/StadiumLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

constexpr VocabularyEntry kPitchTypesEntries[] = {
    {1, wxTRANSLATE("Grass")},
    {2, wxTRANSLATE("Synthetic")},
};
constexpr VocabularyEntry kStadiumStatesEntries[] = {
    {1, wxTRANSLATE("Very Good")},
    {2, wxTRANSLATE("Good")},
    {3, wxTRANSLATE("Average")},
    {4, wxTRANSLATE("Poor")},
    {5, wxTRANSLATE("Very Poor")},
};
// Unlike the two lists above, this one starts at 0, so a stadium's default value of 0 reads as "No
// Matches".
constexpr VocabularyEntry kNationalTeamUsesEntries[] = {
    {0, wxTRANSLATE("No Matches")},
    {1, wxTRANSLATE("All Matches")},
    {2, wxTRANSLATE("Major Matches")},
    {3, wxTRANSLATE("Medium Matches")},
    {4, wxTRANSLATE("Minor Matches")},
};

} // namespace

const Vocabulary kPitchTypes(kPitchTypesEntries);
const Vocabulary kStadiumStates(kStadiumStatesEntries);
const Vocabulary kNationalTeamUses(kNationalTeamUsesEntries);

} // namespace vex
