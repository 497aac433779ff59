#ifndef VEX_EDITOR_KITPICTURE_H
#define VEX_EDITOR_KITPICTURE_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>

// Kit pictures: one template per kit design in the "kits" folder of the
// editor data folder, named "<design>.png" (a RecolourImage), drawn in a
// kit's colours. Every picture handed out is a valid bitmap of the kit
// picture size, so pictures can go into one image list without shifting
// its indices.

int GetKitPictureWidth();
int GetKitPictureHeight();

// The template file of design ("kits/1.png" for design 0, which has no
// picture of its own); empty before the editor data folder is known.
wxString GetKitPictureFile(uint8_t design);

// bitmap becomes the picture of design in the colours, or the transparent
// picture when there is no template for it.
void LoadKitPicture(wxBitmap& bitmap, uint8_t design, const wxColour& background, const wxColour& foreground,
    const wxColour& trim);

// The template in file recoloured. A template of another size is scaled to
// the kit picture size; a missing or undecodable file gives the transparent
// picture.
wxBitmap MakeKitPicture(
    const wxString& file, const wxColour& background, const wxColour& foreground, const wxColour& trim);

// A picture of the kit picture size in which every pixel is transparent.
wxBitmap MakeBlankKitPicture();

#endif
