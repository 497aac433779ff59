#include "world/InjuryLabels.h"

#include <wx/intl.h>

#include <cstddef>

namespace {

const char* const kCategories[] = {
    wxTRANSLATE("Internal"), wxTRANSLATE("Foot"),     wxTRANSLATE("Shin"),       wxTRANSLATE("Knee"),
    wxTRANSLATE("Thigh"),    wxTRANSLATE("Groin"),    wxTRANSLATE("Upper Body"), wxTRANSLATE("Hand"),
    wxTRANSLATE("Arm"),      wxTRANSLATE("Shoulder"), wxTRANSLATE("Neck"),       wxTRANSLATE("Head"),
    wxTRANSLATE("Rehabilitaion"),
};
constexpr uint8_t kAnyCategory = 255;

const char* const kCauses[] = {
    wxTRANSLATE("Invalid"),         wxTRANSLATE("Impact with Player"), wxTRANSLATE("Fall Impact"),
    wxTRANSLATE("Lifting Weights"), wxTRANSLATE("Turning Sharply"),    wxTRANSLATE("Sprinting"),
    wxTRANSLATE("Jumping"),         wxTRANSLATE("Wear and Tear"),      wxTRANSLATE("Kicking Ball"),
    wxTRANSLATE("Catching Ball"),
};

const char* const kSeriousness[] = {
    wxTRANSLATE("Invalid"),        wxTRANSLATE("Potentially Career Threatening"),
    wxTRANSLATE("Serious Injury"), wxTRANSLATE("Moderate Injury"),
    wxTRANSLATE("Minor Injury"),   wxTRANSLATE("Walking Wounded"),
};

template <size_t N> bool Lookup(const char* const (&table)[N], uint8_t code, wxString& name)
{
    if (code >= N)
        return false;
    name = wxGetTranslation(table[code]);
    return true;
}

} // namespace

bool GetInjuryCategoryName(uint8_t code, wxString& name)
{
    if (code == kAnyCategory) {
        name = _("Any");
        return true;
    }
    return Lookup(kCategories, code, name);
}

bool GetInjuryCauseName(uint8_t code, wxString& name)
{
    return Lookup(kCauses, code, name);
}

bool GetInjurySeriousnessName(uint8_t code, wxString& name)
{
    return Lookup(kSeriousness, code, name);
}
