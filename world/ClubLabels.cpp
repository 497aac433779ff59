#include "world/ClubLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

constexpr VocabularyEntry kProfessionalStatusesEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {3, wxTRANSLATE("Amateur")},
    {2, wxTRANSLATE("Semi Professional")},
    {1, wxTRANSLATE("Professional")},
};

} // namespace

const Vocabulary kProfessionalStatuses(kProfessionalStatusesEntries);

} // namespace vex
