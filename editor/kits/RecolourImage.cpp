#include "editor/kits/RecolourImage.h"

#include <wx/log.h>

RecolourImage::RecolourImage(const wxString& file)
{
    wxLogNull quiet;
    LoadFile(file, wxBITMAP_TYPE_ANY);
}

namespace {
// A shift by 8 bits, not a division by 255, as the pictures are encoded:
// a full weight of a 255 channel gives 254.
inline unsigned char Blend(unsigned from, unsigned to, unsigned weight)
{
    return static_cast<unsigned char>((from * (255 - weight) + to * weight) >> 8);
}

// The three channels of colour; black for a colour never set.
struct Channels
{
    explicit Channels(const wxColour& colour)
    {
        if (colour.IsOk()) {
            value[0] = colour.Red();
            value[1] = colour.Green();
            value[2] = colour.Blue();
        }
    }

    unsigned char value[3] = { 0, 0, 0 };
};
}

void RecolourImage::Recolour(const wxColour& background, const wxColour& foreground, const wxColour& trim)
{
    if (!IsOk())
        return;
    const Channels b(background), f(foreground), t(trim);
    unsigned char* pixel = GetData();
    const long count = static_cast<long>(GetWidth()) * GetHeight();
    for (long i = 0; i < count; ++i, pixel += 3) {
        const unsigned green = pixel[1];
        const unsigned blue = pixel[2];
        for (int c = 0; c < 3; ++c)
            pixel[c] = Blend(Blend(b.value[c], f.value[c], green), t.value[c], blue);
    }
}
