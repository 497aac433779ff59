#include "world/MediaSourceLabels.h"

#include <wx/intl.h>

#include <cstddef>

namespace {

const char* const kTypes[] = {
    wxTRANSLATE("Not Set"),   wxTRANSLATE("Newspaper"), wxTRANSLATE("Magazine"),
    wxTRANSLATE("Fanzine"),   wxTRANSLATE("Radio"),     wxTRANSLATE("TV"),
    wxTRANSLATE("Website"),   wxTRANSLATE("Bookmaker"), wxTRANSLATE("Injury Sponsor"),
    wxTRANSLATE("Kit Sponsor"),
};

// Periods and scopes start at code 1.
const char* const kPeriods[] = {
    wxTRANSLATE("Anytime"),    wxTRANSLATE("Weekday Morning"), wxTRANSLATE("Sunday"),
    wxTRANSLATE("Weekly"),     wxTRANSLATE("Monthly"),         wxTRANSLATE("Bi Monthly"),
    wxTRANSLATE("Quarterly"),  wxTRANSLATE("Yearly"),          wxTRANSLATE("Weekday Evening"),
    wxTRANSLATE("Monday"),     wxTRANSLATE("Tuesday"),         wxTRANSLATE("Wednesday"),
    wxTRANSLATE("Thursday"),   wxTRANSLATE("Friday"),          wxTRANSLATE("Saturday"),
};

const char* const kScopes[] = {
    wxTRANSLATE("Club"),        wxTRANSLATE("Local"),     wxTRANSLATE("Regional"),    wxTRANSLATE("National"),
    wxTRANSLATE("Continental"), wxTRANSLATE("Worldwide"), wxTRANSLATE("Competition"),
};

template <size_t N> bool Lookup(const char* const (&table)[N], uint8_t first, uint8_t code, wxString& name)
{
    if (code < first || code - first >= static_cast<int>(N))
        return false;
    name = wxGetTranslation(table[code - first]);
    return true;
}

} // namespace

bool GetMediaSourceTypeName(uint8_t code, wxString& name)
{
    return Lookup(kTypes, 0, code, name);
}

bool GetMediaSourcePeriodName(uint8_t code, wxString& name)
{
    return Lookup(kPeriods, 1, code, name);
}

bool GetMediaSourceScopeName(uint8_t code, wxString& name)
{
    return Lookup(kScopes, 1, code, name);
}
