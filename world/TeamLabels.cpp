/*
 * Maps the stored team type codes to their texts.
 */
#include "world/TeamLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

// The codes have gaps, so they are not list positions. wxTRANSLATE just marks a text for the
// catalogue and leaves it untranslated here.
constexpr VocabularyEntry kTeamTypesEntries[] = {
    {1, wxTRANSLATE("Reserve Team")},
    {3, wxTRANSLATE("B Team")},
    {9, wxTRANSLATE("U23 Team")},
    {10, wxTRANSLATE("U21 Team")},
    {11, wxTRANSLATE("U19 Team")},
    {12, wxTRANSLATE("U18 Team")},
    {13, wxTRANSLATE("C Team")},
    {14, wxTRANSLATE("Amateur Team")},
    {15, wxTRANSLATE("II Team")},
    {16, wxTRANSLATE("2 Team")},
    {17, wxTRANSLATE("3 Team")},
    {18, wxTRANSLATE("U20 Team")},
};

} // namespace

const Vocabulary kTeamTypes(kTeamTypesEntries);

} // namespace vex
