#ifndef VEX_PEOPLE_RANKINGVALUE_H
#define VEX_PEOPLE_RANKINGVALUE_H

#include <cstdint>

namespace vex {

// The single number by which people are ranked within a nation: the
// largest of the world reputation, half the current reputation (cut toward
// zero) and the current ability.
inline int16_t ComputeRankingValue(int16_t worldReputation, int16_t currentReputation, int16_t currentAbility)
{
    int16_t value = worldReputation;
    const double half = currentReputation * 0.5;
    if (half > value)
        value = static_cast<int16_t>(half);
    return currentAbility > value ? currentAbility : value;
}

} // namespace vex

#endif
