/*
 * Finds a design's template file and turns it into a bitmap in three colours. LoadKitPicture joins
 * the two steps: GetKitPictureFile gives the path, and MakeKitPicture loads, scales and recolours
 * the image. An empty path, an absent file or a failed decode ends in MakeBlankKitPicture instead.
 */
#include "editor/kits/KitPicture.h"

#include "editor/base/EditorHost.h"
#include "editor/kits/RecolourImage.h"

#include <wx/filename.h>

namespace {
constexpr int kKitPictureSize = 80;
}

int GetKitPictureWidth()
{
    return kKitPictureSize;
}

int GetKitPictureHeight()
{
    return kKitPictureSize;
}

wxString GetKitPictureFile(uint8_t design)
{
    const wxString dataFolder = GetEditorDataFolder();
    if (dataFolder.empty())
        return wxString();
    wxFileName file = wxFileName::DirName(dataFolder);
    file.AppendDir(wxS("kits"));
    file.SetFullName(wxString::Format(wxS("%d.png"), design == 0 ? 1 : design));
    return file.GetFullPath();
}

void LoadKitPicture(wxBitmap& bitmap, uint8_t design, const wxColour& background, const wxColour& foreground,
    const wxColour& trim)
{
    bitmap = MakeKitPicture(GetKitPictureFile(design), background, foreground, trim);
}

wxBitmap MakeKitPicture(
    const wxString& file, const wxColour& background, const wxColour& foreground, const wxColour& trim)
{
    if (file.empty() || !wxFileName::FileExists(file))
        return MakeBlankKitPicture();
    RecolourImage image(file);
    if (!image.IsOk())
        return MakeBlankKitPicture();
    // Scaling comes before Recolour, so it blends the template's weights, not finished colours.
    if (image.GetWidth() != GetKitPictureWidth() || image.GetHeight() != GetKitPictureHeight())
        image.Rescale(GetKitPictureWidth(), GetKitPictureHeight(), wxIMAGE_QUALITY_HIGH);
    image.Recolour(background, foreground, trim);
    return wxBitmap(image);
}

wxBitmap MakeBlankKitPicture()
{
    wxImage image(GetKitPictureWidth(), GetKitPictureHeight(), true);
    // The cleared image is all black, so this mask covers every pixel and InitAlpha turns it into
    // full transparency.
    image.SetMaskColour(0, 0, 0);
    image.InitAlpha();
    return wxBitmap(image);
}
