/*
 * Pairs each ban type with its label, keyed by the enum's own values.
 */
#include "world/BanLabels.h"

#include "world/Ban.h"

#include <wx/intl.h>

namespace vex {

namespace {

// Keep the entries in enum order: a position in the list doubles as the stored type.
constexpr VocabularyEntry kBanTypeEntries[] = {
    {Ban::kGlobalBan, wxTRANSLATE("Global Ban")},
    {Ban::kLeagueBan, wxTRANSLATE("League Ban")},
    {Ban::kCupBan, wxTRANSLATE("Cup Ban")},
    {Ban::kDomesticBan, wxTRANSLATE("Domestic Ban")},
    {Ban::kContinentalBan, wxTRANSLATE("Continental Ban")},
    {Ban::kInternationalBan, wxTRANSLATE("International Ban")},
};

} // namespace

const Vocabulary kBanTypes(kBanTypeEntries);

} // namespace vex
