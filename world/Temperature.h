/*
 * Gives names to the seven int8_t chances that WeatherChances keeps in m_values. Each accessor
 * reads or writes one element directly, so setting one band leaves the other six as they were.
 */
#ifndef VEX_WORLD_TEMPERATURE_H
#define VEX_WORLD_TEMPERATURE_H

#include "core/PoolAllocator.h"
#include "world/WeatherChances.h"

// Chances of each temperature band, freezing to very hot, in a season.
class Temperature : public WeatherChances<7>
{
    VEX_DECLARE_POOLED(Temperature)

public:
    // The values are indexes into m_values, from kFreezing at 0 to kVeryHot at 6, so their number
    // must match the 7 given to the base class.
    enum Slot { kFreezing, kCold, kMild, kFine, kWarm, kHot, kVeryHot };

    int8_t GetFreezing() const { return m_values[kFreezing]; }
    int8_t GetCold() const { return m_values[kCold]; }
    int8_t GetMild() const { return m_values[kMild]; }
    int8_t GetFine() const { return m_values[kFine]; }
    int8_t GetWarm() const { return m_values[kWarm]; }
    int8_t GetHot() const { return m_values[kHot]; }
    int8_t GetVeryHot() const { return m_values[kVeryHot]; }
    void SetFreezing(int8_t value) { m_values[kFreezing] = value; }
    void SetCold(int8_t value) { m_values[kCold] = value; }
    void SetMild(int8_t value) { m_values[kMild] = value; }
    void SetFine(int8_t value) { m_values[kFine] = value; }
    void SetWarm(int8_t value) { m_values[kWarm] = value; }
    void SetHot(int8_t value) { m_values[kHot] = value; }
    void SetVeryHot(int8_t value) { m_values[kVeryHot] = value; }
};

#endif
