/*
 * Models a city as a database record that can be read, written, linked to other records and shown
 * by property and section. Nation, weather, language and local region are held as record
 * references, while position, altitude and size are plain values. Names are not fields here: they
 * are CityLang entries that come in through the LanguageEntries base.
 */
#ifndef VEX_WORLD_CITY_H
#define VEX_WORLD_CITY_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "world/CityLang.h"
#include "world/CityLanguageArray.h"
#include "world/LanguageEntries.h"

#include <wx/string.h>

#include <cstdint>

class Language;
class LocalRegion;
class Nation;
class Weather;

// A city: its place on the globe, its nation, weather and language, its
// size, and its names in every language.
class City : public DatabaseRecord, public LanguageEntries<CityLang, CityLanguageArray>
{
    VEX_DECLARE_POOLED(City)

public:
    City() = default;
    ~City() override;

    bool GetName(wxString& name) const override;
    // The same body in server_db.dat and client_db.dat.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kCity; }
    bool MatchesName(const wxString& text) const override;
    int GetDeleteRule() const override { return 2; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kCityDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kPlace; }

    float GetLatitude() const { return m_latitude; }
    // Stored as given, without a range check, so the caller keeps the value meaningful.
    void SetLatitude(float value) { m_latitude = value; }
    float GetLongitude() const { return m_longitude; }
    void SetLongitude(float value) { m_longitude = value; }
    uint8_t GetAttraction() const { return m_attraction; }
    void SetAttraction(uint8_t value) { m_attraction = value; }
    int16_t GetAltitude() const { return m_altitude; }
    void SetAltitude(int16_t value) { m_altitude = value; }
    // A code from 0 "Not Set" to 15 "20000001+".
    uint8_t GetInhabitantsRange() const { return m_inhabitantsRange; }
    // Takes a range code, not a head count: a city of 30000 people gets 6, the "25001 - 50000"
    // entry of kInhabitantsRanges. The code is not checked against that table.
    void SetInhabitantsRange(uint8_t value) { m_inhabitantsRange = value; }
    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation.Set(nation); }
    Weather* GetWeather() const { return m_weather.Get(); }
    // Passing null drops the reference; CityTable::RemoveWeather does so for a deleted weather.
    void SetWeather(Weather* weather) { m_weather.Set(weather); }
    Language* GetLanguage() const { return m_language.Get(); }
    void SetLanguage(Language* language) { m_language.Set(language); }
    LocalRegion* GetLocalRegion() const { return m_localRegion.Get(); }
    void SetLocalRegion(LocalRegion* region) { m_localRegion.Set(region); }

private:
    // No getter or setter of this class covers this byte, m_byteAfterText or m_text.
    uint8_t m_firstByte = 0;
    uint8_t m_attraction = 0;
    uint8_t m_byteAfterText = 0;
    RecordRef<Nation> m_nation;
    RecordRef<Weather> m_weather;
    RecordRef<Language> m_language;
    RecordRef<LocalRegion> m_localRegion;
    CompactString m_text;
    // Zero for both coordinates is also a real position, so it cannot serve as a mark for an unset
    // place.
    float m_latitude = 0.0f;
    float m_longitude = 0.0f;
    int16_t m_altitude = 0;
    uint8_t m_inhabitantsRange = 0;
};

#endif
