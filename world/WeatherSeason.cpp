/*
 * Streams a season as its start day, then the wind, precipitation and temperature tables; Read and
 * Write must keep the same order.
 */
#include "world/WeatherSeason.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(WeatherSeason, 1024)
VEX_IMPLEMENT_POOLED(Wind, 1024)
VEX_IMPLEMENT_POOLED(Precipitation, 1024)
VEX_IMPLEMENT_POOLED(Temperature, 1024)

bool WeatherSeason::Read(BufferedDataInputStream& stream)
{
    // Stops at the first failure, leaving the fields already read overwritten.
    return stream.ReadUInt16(m_startDay) && m_wind.Read(stream) && m_precipitation.Read(stream) &&
           m_temperature.Read(stream);
}

bool WeatherSeason::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt16(m_startDay) && m_wind.Write(stream) && m_precipitation.Write(stream) &&
           m_temperature.Write(stream);
}
