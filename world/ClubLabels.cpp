/*
 * Pairs stored byte codes with their labels for three vocabularies. wxTRANSLATE only marks a text
 * for the message catalogue, so the entries hold the untranslated strings.
 */
#include "world/ClubLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

// The codes run 0, 3, 2, 1 because position sets the listed order; sorting by code would change
// the list.
constexpr VocabularyEntry kProfessionalStatusesEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {3, wxTRANSLATE("Amateur")},
    {2, wxTRANSLATE("Semi Professional")},
    {1, wxTRANSLATE("Professional")},
};

constexpr VocabularyEntry kDebtSourcesEntries[] = {
    {1, wxTRANSLATE("Bank")},
    {2, wxTRANSLATE("Chairman")},
};

constexpr VocabularyEntry kAppearanceMoneyTypesEntries[] = {
    {0, wxTRANSLATE("After League Appearances")},
    {1, wxTRANSLATE("After International Appearances")},
    {2, wxTRANSLATE("Per League Appearance")},
    {3, wxTRANSLATE("After League Goals")},
};

} // namespace

const Vocabulary kProfessionalStatuses(kProfessionalStatusesEntries);
const Vocabulary kDebtSources(kDebtSourcesEntries);
const Vocabulary kAppearanceMoneyTypes(kAppearanceMoneyTypesEntries);

} // namespace vex
