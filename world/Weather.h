#ifndef VEX_WORLD_WEATHER_H
#define VEX_WORLD_WEATHER_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "world/WeatherSeason.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// A named climate pattern that cities refer to: three overall class bytes
// and, for spring, summer, fall and winter, the season's start day and its
// chance tables. It carries its own name; it has no per-language names.
class Weather : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Weather)

public:
    enum Season { kSpring, kSummer, kFall, kWinter, kSeasonCount };

    Weather() = default;
    ~Weather() override;

    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return vex::RecordType::kWeather; }
    bool MatchesName(const wxString& text) const override;
    int GetDeleteRule() const override { return 1; }
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kWeatherDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kWeather; }

    wxString GetNameText() const { return m_name.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    int8_t GetWind() const { return m_wind; }
    void SetWind(int8_t value) { m_wind = value; }
    int8_t GetPrecipitation() const { return m_precipitation; }
    void SetPrecipitation(int8_t value) { m_precipitation = value; }
    int8_t GetTemperature() const { return m_temperature; }
    void SetTemperature(int8_t value) { m_temperature = value; }

    // Season kSpring to kWinter; an index past winter answers winter.
    WeatherSeason& GetSeason(size_t season) { return m_seasons[Clamp(season)]; }
    const WeatherSeason& GetSeason(size_t season) const { return m_seasons[Clamp(season)]; }

private:
    static size_t Clamp(size_t season) { return season < kSeasonCount ? season : static_cast<size_t>(kWinter); }

    CompactString m_name;
    int8_t m_wind = 0;
    int8_t m_precipitation = 0;
    int8_t m_temperature = 0;
    WeatherSeason m_seasons[kSeasonCount];
};

#endif
