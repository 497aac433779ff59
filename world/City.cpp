/*
 * Loads, links, saves and describes a city. Read and Write keep the same field order, except that
 * Read skips the local region in older data; LinkUp then resolves the four references. The name is
 * not in this body: GetName and MatchesName take it from the entry for the current language, and
 * both answer false when there is none.
 */
#include "world/City.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "core/SectionCatalogue.h"
#include "world/Language.h"
#include "world/LocalRegion.h"
#include "world/Nation.h"
#include "world/Weather.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(City, 1024)

namespace {

// Local regions, and a city's reference to one, came with this version.
constexpr uint16_t kLocalRegionVersion = 1106;

} // namespace

City::~City() = default;

bool City::GetName(wxString& name) const
{
    const CityLang* entry = GetCurrentLanguageEntry();
    // Returning before the assignment leaves the caller's text untouched.
    if (entry == nullptr)
        return false;
    name = entry->GetName();
    return true;
}

bool City::Read(BufferedDataInputStream& stream)
{
    // The order of the calls is the layout of the file, so the fields cannot be regrouped by
    // meaning. The chain stops at the first failed read.
    if (!stream.ReadUInt8(m_firstByte) || !stream.ReadFloat(m_latitude) || !stream.ReadFloat(m_longitude) ||
        !stream.ReadUInt8(m_attraction) || !m_nation.Read(stream) || !m_weather.Read(stream) ||
        !stream.ReadString(m_text) || !stream.ReadUInt8(m_byteAfterText) || !stream.ReadInt16(m_altitude) ||
        !stream.ReadUInt8(m_inhabitantsRange) || !m_language.Read(stream))
        return false;
    // The version is tested first, so data below 1106 gives up no bytes here and the base record
    // is read from the right place.
    if (stream.GetDataVersion() >= kLocalRegionVersion && !m_localRegion.Read(stream))
        return false;
    return DatabaseRecord::Read(stream);
}

bool City::Write(BufferedDataOutputStream& stream)
{
    // The local region is written without a version test, so the output fits the layout of version
    // 1106 and later.
    return stream.WriteUInt8(m_firstByte) && stream.WriteFloat(m_latitude) && stream.WriteFloat(m_longitude) &&
           stream.WriteUInt8(m_attraction) && m_nation.WriteIndex(stream) && m_weather.WriteIndex(stream) &&
           stream.WriteString(m_text) && stream.WriteUInt8(m_byteAfterText) && stream.WriteInt16(m_altitude) &&
           stream.WriteUInt8(m_inhabitantsRange) && m_language.WriteIndex(stream) &&
           m_localRegion.WriteIndex(stream) && DatabaseRecord::Write(stream);
}

void City::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("City.nation", m_nation);
    visitor.Write("City.weather", m_weather);
    visitor.Write("City.language", m_language);
    visitor.Write("City.localRegion", m_localRegion);
}

bool City::LinkUp(DatabaseTables& database)
{
    database.ResolveNationPointer(m_nation);
    database.ResolveWeatherPointer(m_weather);
    database.ResolveLanguagePointer(m_language);
    database.ResolveLocalRegionPointer(m_localRegion);
    return true;
}

bool City::MatchesName(const wxString& text) const
{
    // A name in another language is not searched, even if it would match.
    const CityLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr && entry->FirstTextMatches(text);
}

bool City::GetProperty(uint32_t id, PropertyValue& value) const
{
    switch (id) {
    case vex::FourCC("alti"):
        value.SetInt(m_altitude);
        return true;
    case vex::FourCC("attr"):
        value.SetInt(m_attraction);
        return true;
    case vex::FourCC("lang"):
        // A reference that is empty still answers true, here and for the nation and weather, with
        // a null record.
        value.SetRecord(m_language.Get());
        return true;
    case vex::FourCC("nati"):
        value.SetRecord(m_nation.Get());
        return true;
    case vex::FourCC("weat"):
        value.SetRecord(m_weather.Get());
        return true;
    default:
        return DatabaseRecord::GetProperty(id, value);
    }
}

bool City::GetSections(DBSectionArray& sections) const
{
    // A city has this one section.
    sections.Add(vex::NewSection(vex::Section::kCityDetails));
    return true;
}
