/*
 * Gives the label of a kit-design code. The table pairs each code with an English text, which
 * wxTRANSLATE marks for the message catalogue without translating it; kKitDesigns wraps the table,
 * and GetKitDesignName looks the code up there.
 */
#include "people/KitDesignCodes.h"

#include <wx/intl.h>

#include <cstdint>

namespace vex {

namespace {

// The codes run from 0 to 33 without a gap, so adding one at the end also means raising
// kLastKitDesignCode in the header. The English text is the key of its translation, so rewording a
// label detaches it from existing catalogues.
constexpr VocabularyEntry kKitDesignEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Plain")},
    {2, wxTRANSLATE("Plain Different Sleeves")},
    {3, wxTRANSLATE("Stripes")},
    {4, wxTRANSLATE("Hoops")},
    {5, wxTRANSLATE("Halves Left/Right")},
    {6, wxTRANSLATE("Quarters")},
    {7, wxTRANSLATE("Checks")},
    {8, wxTRANSLATE("Diagonal Stripe Right/Left")},
    {9, wxTRANSLATE("Stripe Ajax")},
    {10, wxTRANSLATE("Side Stripes")},
    {11, wxTRANSLATE("Stripes Wide")},
    {12, wxTRANSLATE("Stripes Pinstripe")},
    {13, wxTRANSLATE("Hoops Wide")},
    {14, wxTRANSLATE("Hoops Pinstripes")},
    {15, wxTRANSLATE("Boca")},
    {16, wxTRANSLATE("Stripe PSG")},
    {17, wxTRANSLATE("Stripe Right")},
    {18, wxTRANSLATE("Stripe Left")},
    {19, wxTRANSLATE("Halves Up/Down")},
    {20, wxTRANSLATE("Diagonal Stripe Left/Right")},
    {21, wxTRANSLATE("Double Horizontal Stripe Middle")},
    {22, wxTRANSLATE("Double Vertical Stripe Right")},
    {23, wxTRANSLATE("Double Vertical Stripe Left")},
    {24, wxTRANSLATE("Double Vertical Stripe Centre")},
    {25, wxTRANSLATE("Large Horizontal Stripe Top")},
    {26, wxTRANSLATE("Plain One Sleave Right")},
    {27, wxTRANSLATE("Plain One Sleave Left")},
    {28, wxTRANSLATE("Diagonal Halves")},
    {29, wxTRANSLATE("V Stripe")},
    {30, wxTRANSLATE("Double Horizontal Stripe Middle With Space")},
    {31, wxTRANSLATE("Double Vertical Stripe Right With Space")},
    {32, wxTRANSLATE("Double Vertical Stripe Left With Space")},
    {33, wxTRANSLATE("Double Vertical Stripe Centre With Space")},
};

} // namespace

const Vocabulary kKitDesigns(kKitDesignEntries);

} // namespace vex

bool GetKitDesignName(int code, wxString& text)
{
    // Only the low byte counts, read as signed: 255 becomes -1, which has no entry, while 256
    // becomes 0 and gives "Not Set".
    return vex::kKitDesigns.GetLabelOf(static_cast<int8_t>(code), text);
}
