/*
 * Gives names to the five slots of a signed-byte chance table, whose streaming and sum come from
 * the base template.
 */
#ifndef VEX_WORLD_WIND_H
#define VEX_WORLD_WIND_H

#include "core/PoolAllocator.h"
#include "world/WeatherChances.h"

// Chances of calm, breezy, gusty, strong and gale-force wind in a season.
class Wind : public WeatherChances<5>
{
    VEX_DECLARE_POOLED(Wind)

public:
    // These values index m_values, so their order is also the byte order on file.
    enum Slot { kCalm, kBreezy, kGusty, kStrong, kGale };

    int8_t GetCalm() const { return m_values[kCalm]; }
    int8_t GetBreezy() const { return m_values[kBreezy]; }
    int8_t GetGusty() const { return m_values[kGusty]; }
    int8_t GetStrong() const { return m_values[kStrong]; }
    int8_t GetGale() const { return m_values[kGale]; }
    // The setters store any int8_t, negative or above 100 included.
    void SetCalm(int8_t value) { m_values[kCalm] = value; }
    void SetBreezy(int8_t value) { m_values[kBreezy] = value; }
    void SetGusty(int8_t value) { m_values[kGusty] = value; }
    void SetStrong(int8_t value) { m_values[kStrong] = value; }
    void SetGale(int8_t value) { m_values[kGale] = value; }
};

#endif
