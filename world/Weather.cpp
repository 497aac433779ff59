/*
 * Streams a weather record, answers its name, matches it against a search text and offers its one
 * section. The body is the name, three class bytes and the seasons in array order, followed by the
 * DatabaseRecord part, and Read and Write must keep to that same order.
 */
#include "world/Weather.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/SectionCatalogue.h"
#include "world/LanguageEntries.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Weather, 150)

Weather::~Weather() = default;

bool Weather::GetName(wxString& name) const
{
    name = m_name.ToWxString();
    return true;
}

// The same body in every data version and in client_db.dat.
bool Weather::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadString(m_name) || !stream.ReadInt8(m_wind) || !stream.ReadInt8(m_precipitation) ||
        !stream.ReadInt8(m_temperature))
        return false;
    // Spring comes first, as in the Season enum. A failure part way leaves the fields and seasons
    // already read with their new values.
    for (WeatherSeason& season : m_seasons)
        if (!season.Read(stream))
            return false;
    return DatabaseRecord::Read(stream);
}

bool Weather::Write(BufferedDataOutputStream& stream)
{
    if (!stream.WriteString(m_name) || !stream.WriteInt8(m_wind) || !stream.WriteInt8(m_precipitation) ||
        !stream.WriteInt8(m_temperature))
        return false;
    for (WeatherSeason& season : m_seasons)
        if (!season.Write(stream))
            return false;
    // The base part closes the record, so it is written only after every season has succeeded.
    return DatabaseRecord::Write(stream);
}

bool Weather::MatchesName(const wxString& text) const
{
    return NameContainsSearch(m_name, text);
}

bool Weather::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kWeatherDetails));
    return true;
}
