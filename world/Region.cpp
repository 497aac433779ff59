/*
 * Reads, writes and names regions. The name is not taken from the file's record data: after the
 * record part is read, SetBuiltInName looks it up by unique ID, and GetName and MatchesName use
 * the result.
 */
#include "world/Region.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <wx/intl.h>

#include <iterator>

VEX_IMPLEMENT_POOLED(Region, 25)

namespace {

// The reserved byte before the record part.
constexpr uint16_t kReservedByteVersion = 1069;

// Built-in names by unique ID, from 1.
const char* const kBuiltInNames[] = {
    wxTRANSLATE("Africa"),          wxTRANSLATE("Asia"),           wxTRANSLATE("Caribbean"),
    wxTRANSLATE("Central America"), wxTRANSLATE("Central Europe"), wxTRANSLATE("Eastern Europe"),
    wxTRANSLATE("Middle East"),     wxTRANSLATE("North Africa"),   wxTRANSLATE("North America"),
    wxTRANSLATE("Oceania"),         wxTRANSLATE("Scandinavia"),    wxTRANSLATE("South America"),
    wxTRANSLATE("Southern Europe"), wxTRANSLATE("UK and Ireland"), wxTRANSLATE("Central Asia"),
    wxTRANSLATE("East Asia"),       wxTRANSLATE("South Asia"),     wxTRANSLATE("South East Asia"),
    wxTRANSLATE("Western Africa"),  wxTRANSLATE("Central Africa"), wxTRANSLATE("Eastern Africa"),
    wxTRANSLATE("Southern Africa"),
};

} // namespace

Region::~Region() = default;

bool Region::GetName(wxString& name) const
{
    // Succeeds even when the name is empty, as it is for a new region with an ID outside the
    // table.
    name = m_builtInName.ToWxString();
    return true;
}

bool Region::Read(BufferedDataInputStream& stream)
{
    if (stream.GetDataVersion() >= kReservedByteVersion && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (!DatabaseRecord::Read(stream))
        return false;
    // Has to follow the record part, as the lookup needs the region's own unique ID.
    SetBuiltInName();
    return true;
}

bool Region::Write(BufferedDataOutputStream& stream)
{
    if (!stream.IsClientMode() && !stream.WriteUInt8(0))
        return false;
    return DatabaseRecord::Write(stream);
}

bool Region::MatchesName(const wxString& text) const
{
    return NameContainsSearch(m_builtInName, text);
}

void Region::SetBuiltInName()
{
    const int32_t id = GetUniqueID();
    // IDs count from 1 and the array from 0: ID 14 takes entry 13, "UK and Ireland". The table
    // only marks its texts for translation, so they are translated here.
    if (id >= 1 && id <= static_cast<int32_t>(std::size(kBuiltInNames)))
        m_builtInName = wxGetTranslation(kBuiltInNames[id - 1]);
}
