#ifndef VEX_EDITOR_RECOLOURIMAGE_H
#define VEX_EDITOR_RECOLOURIMAGE_H

#include <wx/colour.h>
#include <wx/image.h>

// A kit picture's template, read from a file: its green channel weights the
// foreground against the background and its blue channel the trim against
// that mix; red is unused and alpha, when present, is the kit's outline.
class RecolourImage : public wxImage
{
public:
    // The first image of the file, of any type the toolkit reads; an
    // invalid image when the file cannot be read or decoded (the toolkit's
    // messages are held back).
    explicit RecolourImage(const wxString& file);

    // Replaces every pixel's colour by the kit colours its weights name,
    // each channel c as
    //     mix = (background.c * (255 - green) + foreground.c * green) >> 8
    //     c   = (mix * (255 - blue) + trim.c * blue) >> 8
    // Alpha is kept; a colour never set counts as black. Nothing happens
    // to an invalid image.
    void Recolour(const wxColour& background, const wxColour& foreground, const wxColour& trim);
};

#endif
