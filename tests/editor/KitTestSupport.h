#ifndef VEX_TESTS_EDITOR_KITTESTSUPPORT_H
#define VEX_TESTS_EDITOR_KITTESTSUPPORT_H

#include "gui/EditorDataFixture.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>

#include <string>

class wxFrame;
class wxPanel;

// The editor's resources loaded from a temporary "editor data" folder,
// whose "kits" folder is the source tree's until a test makes its own,
// and a frame with a panel for the windows under test.
class KitFixture : public EditorDataFixture
{
protected:
    void SetUp() override;

    // Replaces "kits" by an empty folder of this test's own.
    void UseOwnKitsFolder();
    // Copies the source tree's picture of design into the own folder.
    void CopyKitPicture(int design);
    // Writes a file of these bytes as the picture of design.
    void WriteKitFile(int design, const std::string& bytes);
    // Writes image as the picture of design, as PNG.
    void WriteKitPicture(int design, const wxImage& image);
    std::string KitsFolder() const;

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
};

// A template image of size filled with one pixel (green and blue weights,
// alpha).
wxImage TemplateImage(int width, int height, unsigned char green, unsigned char blue, unsigned char alpha);

// True when the two bitmaps have the same size and the same colour and
// alpha in every pixel.
bool SamePixels(const wxBitmap& a, const wxBitmap& b);
// True when every pixel of bitmap is fully transparent.
bool AllTransparent(const wxBitmap& bitmap);
// The colour and alpha of one pixel.
wxColour PixelAt(const wxBitmap& bitmap, int x, int y);
// True when a and b differ by at most tolerance in every channel.
bool NearColour(const wxColour& a, const wxColour& b, int tolerance);

#endif
