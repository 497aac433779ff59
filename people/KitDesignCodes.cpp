#include "people/KitDesignCodes.h"

#include <wx/intl.h>

#include <cstdint>

namespace {

const char* const kKitDesignLabels[kLastKitDesignCode + 1] = {
    wxTRANSLATE("Not Set"),
    wxTRANSLATE("Plain"),
    wxTRANSLATE("Plain Different Sleeves"),
    wxTRANSLATE("Stripes"),
    wxTRANSLATE("Hoops"),
    wxTRANSLATE("Halves Left/Right"),
    wxTRANSLATE("Quarters"),
    wxTRANSLATE("Checks"),
    wxTRANSLATE("Diagonal Stripe Right/Left"),
    wxTRANSLATE("Stripe Ajax"),
    wxTRANSLATE("Side Stripes"),
    wxTRANSLATE("Stripes Wide"),
    wxTRANSLATE("Stripes Pinstripe"),
    wxTRANSLATE("Hoops Wide"),
    wxTRANSLATE("Hoops Pinstripes"),
    wxTRANSLATE("Boca"),
    wxTRANSLATE("Stripe PSG"),
    wxTRANSLATE("Stripe Right"),
    wxTRANSLATE("Stripe Left"),
    wxTRANSLATE("Halves Up/Down"),
    wxTRANSLATE("Diagonal Stripe Left/Right"),
    wxTRANSLATE("Double Horizontal Stripe Middle"),
    wxTRANSLATE("Double Vertical Stripe Right"),
    wxTRANSLATE("Double Vertical Stripe Left"),
    wxTRANSLATE("Double Vertical Stripe Centre"),
    wxTRANSLATE("Large Horizontal Stripe Top"),
    wxTRANSLATE("Plain One Sleave Right"),
    wxTRANSLATE("Plain One Sleave Left"),
    wxTRANSLATE("Diagonal Halves"),
    wxTRANSLATE("V Stripe"),
    wxTRANSLATE("Double Horizontal Stripe Middle With Space"),
    wxTRANSLATE("Double Vertical Stripe Right With Space"),
    wxTRANSLATE("Double Vertical Stripe Left With Space"),
    wxTRANSLATE("Double Vertical Stripe Centre With Space"),
};

} // namespace

bool GetKitDesignName(int code, wxString& text)
{
    const int8_t design = static_cast<int8_t>(code);
    if (design < 0 || design > kLastKitDesignCode)
        return false;
    text = wxGetTranslation(kKitDesignLabels[design]);
    return true;
}
