#ifndef VEX_WORLD_CLUBLABELS_H
#define VEX_WORLD_CLUBLABELS_H

#include "core/Vocabulary.h"

namespace vex {

// A club's coded bytes, in the order the editor lists them.
extern const Vocabulary kProfessionalStatuses;
// Who lent a debt's money (source 0 is the budget entry, never listed).
extern const Vocabulary kDebtSources;
// When appearance money is due (AppearanceMoneyInfo::MoneyType).
extern const Vocabulary kAppearanceMoneyTypes;

} // namespace vex

#endif
