#include "people/FormationCodes.h"

#include <wx/intl.h>

#include <cstdint>

namespace {

const char* const kFormationLabels[kLastFormationCode + 1] = {
    wxTRANSLATE("<Not Set>"),
    wxTRANSLATE("5-3-2 Sweeper"),
    wxTRANSLATE("5-3-2"),
    wxTRANSLATE("4-4-2"),
    wxTRANSLATE("4-3-3"),
    wxTRANSLATE("4-2-4"),
    wxTRANSLATE("3-5-2"),
    wxTRANSLATE("4-1-2-1-2"),
    wxTRANSLATE("4-5-1"),
    wxTRANSLATE("3-4-3"),
    wxTRANSLATE("3-4-1-2"),
    wxTRANSLATE("3-4-2-1"),
    wxTRANSLATE("4-3-2-1"),
    wxTRANSLATE("3-5-2 Sweeper"),
    wxTRANSLATE("4-3-1-2"),
    wxTRANSLATE("5-4-1"),
    wxTRANSLATE("4-4-1-1"),
    wxTRANSLATE("4-4-2 Sweeper"),
    wxTRANSLATE("4-2-3-1"),
    wxTRANSLATE("4-1-3-1-1"),
    wxTRANSLATE("4-1-3-2"),
    wxTRANSLATE("4-2-3-1 Denmark"),
    wxTRANSLATE("4-4-2 Defensive Midfielder"),
    wxTRANSLATE("4-5-1 Defensive Midfielder"),
    wxTRANSLATE("4-2-2-2 Brazil"),
    wxTRANSLATE("4-4-2 Diamond"),
    wxTRANSLATE("3-1-3-1-2 Normal"),
    wxTRANSLATE("4-1-2-3 Attacking"),
    wxTRANSLATE("4-1-2-2-1 Normal"),
    wxTRANSLATE("4-2-3-1 Defensive Midfielder"),
    wxTRANSLATE("5-3-2 Serbia & Montenegro"),
};

} // namespace

bool GetFormationName(int code, wxString& text)
{
    const uint8_t byte = static_cast<uint8_t>(code);
    if (byte > kLastFormationCode)
        return false;
    text = wxGetTranslation(kFormationLabels[byte]);
    return true;
}
