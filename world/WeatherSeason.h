/*
 * Keeps a season's start day and its chance tables together by value, so that one Read or Write
 * call moves the whole record.
 */
#ifndef VEX_WORLD_WEATHERSEASON_H
#define VEX_WORLD_WEATHERSEASON_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"
#include "world/Precipitation.h"
#include "world/Temperature.h"
#include "world/Wind.h"

#include <cstdint>

// One season of a weather pattern: the day it starts and its three chance
// tables; 19 bytes on file.
class WeatherSeason : public Streamable
{
    VEX_DECLARE_POOLED(WeatherSeason)

public:
    // Of the 19 bytes, the day takes 2 and wind 5, which leaves 12 for the other two tables.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint16_t GetStartDay() const { return m_startDay; }
    void SetStartDay(uint16_t day) { m_startDay = day; }

    // The reference points into this season, so edits through it change the season directly.
    Wind& GetWind() { return m_wind; }
    const Wind& GetWind() const { return m_wind; }
    Precipitation& GetPrecipitation() { return m_precipitation; }
    const Precipitation& GetPrecipitation() const { return m_precipitation; }
    Temperature& GetTemperature() { return m_temperature; }
    const Temperature& GetTemperature() const { return m_temperature; }

private:
    uint16_t m_startDay = 0;
    Wind m_wind;
    Precipitation m_precipitation;
    Temperature m_temperature;
};

#endif
