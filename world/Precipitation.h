/*
 * Holds five weather chances for one season, kept in the array of WeatherChances and reached by
 * name through the Slot indices. Each setter changes its own slot and leaves the other four as
 * they are.
 */
#ifndef VEX_WORLD_PRECIPITATION_H
#define VEX_WORLD_PRECIPITATION_H

#include "core/PoolAllocator.h"
#include "world/WeatherChances.h"

// Chances of dry, wet, drizzle, shower and downpour days in a season.
class Precipitation : public WeatherChances<5>
{
    VEX_DECLARE_POOLED(Precipitation)

public:
    // Indexes m_values from 0 to 4, so the number of slots must match the 5 given to
    // WeatherChances.
    enum Slot { kDry, kWet, kDrizzle, kShower, kDownpour };

    int8_t GetDry() const { return m_values[kDry]; }
    int8_t GetWet() const { return m_values[kWet]; }
    int8_t GetDrizzle() const { return m_values[kDrizzle]; }
    int8_t GetShower() const { return m_values[kShower]; }
    int8_t GetDownpour() const { return m_values[kDownpour]; }
    void SetDry(int8_t value) { m_values[kDry] = value; }
    void SetWet(int8_t value) { m_values[kWet] = value; }
    void SetDrizzle(int8_t value) { m_values[kDrizzle] = value; }
    void SetShower(int8_t value) { m_values[kShower] = value; }
    void SetDownpour(int8_t value) { m_values[kDownpour] = value; }
};

#endif
