/*
 * Holds the table that pairs a city's inhabitants code with its label, wrapped as a vocabulary for
 * other files to use.
 */
#include "world/CityLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

// wxTRANSLATE marks the text for extraction but leaves it untranslated, so translation has to
// happen where a label is used.
constexpr VocabularyEntry kInhabitantsRangesEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("0 - 1000")},
    {2, wxTRANSLATE("1001 - 2500")},
    {3, wxTRANSLATE("2501 - 5000")},
    {4, wxTRANSLATE("5001 - 10000")},
    {5, wxTRANSLATE("10001 - 25000")},
    {6, wxTRANSLATE("25001 - 50000")},
    {7, wxTRANSLATE("50001 - 100000")},
    {8, wxTRANSLATE("100001 - 250000")},
    {9, wxTRANSLATE("250001 - 500000")},
    {10, wxTRANSLATE("500001 - 1000000")},
    {11, wxTRANSLATE("1000001 - 2500000")},
    {12, wxTRANSLATE("2500001 - 5000000")},
    {13, wxTRANSLATE("5000001 - 10000000")},
    {14, wxTRANSLATE("10000001 - 20000000")},
    {15, wxTRANSLATE("20000001+")},
};

} // namespace

const Vocabulary kInhabitantsRanges(kInhabitantsRangesEntries);

} // namespace vex
