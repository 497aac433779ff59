/*
 * Builds the person type vocabulary from labels marked for translation; the array's order, not its
 * numbers, sets the listing.
 */
#include "people/PersonTypeLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

constexpr VocabularyEntry kPersonTypesEntries[] = {
    {2, wxTRANSLATE("Player")},
    {1, wxTRANSLATE("Non Player")},
    {3, wxTRANSLATE("Player / Non Player")},
    {4, wxTRANSLATE("Official")},
};

} // namespace

const Vocabulary kPersonTypes(kPersonTypesEntries);

} // namespace vex
