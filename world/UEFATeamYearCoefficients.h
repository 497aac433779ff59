/*
 * Gives the season values an owning list counted in a uint8_t; UEFATeamCoefficient checks a season
 * against that type's limit before it adds entries.
 */
#ifndef VEX_WORLD_UEFATEAMYEARCOEFFICIENTS_H
#define VEX_WORLD_UEFATEAMYEARCOEFFICIENTS_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/UEFATeamYearCoefficient.h"

#include <cstdint>

// A club's coefficients season by season, season 0 first; owns them.
class UEFATeamYearCoefficients : public DatabaseObjectArray<UEFATeamYearCoefficient, uint8_t, false>
{
    VEX_DECLARE_POOLED(UEFATeamYearCoefficients)
public:
    UEFATeamYearCoefficients()
        : DatabaseObjectArray(true)
    {
    }
    ~UEFATeamYearCoefficients() override;
};

#endif
