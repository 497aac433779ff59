/*
 * Pairs the small number codes of two nation settings with their labels and wraps each table in a
 * Vocabulary for lookup. wxTRANSLATE marks a label for the message catalogue but leaves the text
 * itself untranslated.
 */
#include "world/NationLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

constexpr VocabularyEntry kStatesOfDevelopmentEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Developed State")},
    {2, wxTRANSLATE("Developing State")},
    {3, wxTRANSLATE("Third World State")},
};
constexpr VocabularyEntry kGameImportancesEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Very Important")},
    {2, wxTRANSLATE("Important")},
    {3, wxTRANSLATE("Unimportant")},
    {4, wxTRANSLATE("Completely Useless")},
};

} // namespace

const Vocabulary kStatesOfDevelopment(kStatesOfDevelopmentEntries);
const Vocabulary kGameImportances(kGameImportancesEntries);

} // namespace vex
