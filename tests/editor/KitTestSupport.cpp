/*
 * Sets up the window and the picture folder that the kit tests share, and gives them helpers to
 * make templates and compare bitmaps. SetUp leaves a shown frame with an empty panel for the
 * windows under test. The folder methods build on KitsFolder, and UseOwnKitsFolder has to run
 * before anything is written there. The comparing functions convert each bitmap to a wxImage,
 * where colour and alpha lie in separate buffers.
 */
#include "editor/KitTestSupport.h"

#include "gui/GuiTestHelpers.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

void KitFixture::SetUp()
{
    EditorDataFixture::SetUp();
    // On failure this returns with m_frame and m_panel still null, and GoogleTest then skips the
    // test body.
    ASSERT_TRUE(LoadResources());
    m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Kits"), wxDefaultPosition, wxSize(420, 260));
    m_panel = new wxPanel(m_frame, wxID_ANY);
    m_panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_frame->Show();
    m_frame->Raise();
    FlushEvents();
}

std::string KitFixture::KitsFolder() const
{
    // DataFolder must end in a separator, as none is added. The result has none at its end, so
    // callers add their own.
    return DataFolder().utf8_string() + "kits";
}

void KitFixture::UseOwnKitsFolder()
{
    // Unlinking removes the link and leaves its target alone. It fails on a real folder, so a test
    // can call this only once.
    ASSERT_EQ(::unlink(KitsFolder().c_str()), 0) << "kits is a link to the source tree's";
    m_root.MakeFolder("editor data/kits");
}

void KitFixture::CopyKitPicture(int design)
{
    const std::string name = "/" + std::to_string(design) + ".png";
    std::ifstream in(SourceResourcesFolder().utf8_string() + "kits" + name, std::ios::binary);
    ASSERT_TRUE(in.good());
    // With the link still in place this would empty the very file being read, so the test needs
    // its own folder first. The temporary stream closes at the end of the statement, leaving the
    // file complete for the next reader.
    std::ofstream(KitsFolder() + name, std::ios::binary) << in.rdbuf();
}

void KitFixture::WriteKitFile(int design, const std::string& bytes)
{
    std::ofstream(KitsFolder() + "/" + std::to_string(design) + ".png", std::ios::binary) << bytes;
}

void KitFixture::WriteKitPicture(int design, const wxImage& image)
{
    ASSERT_TRUE(image.SaveFile(
        wxString::FromUTF8(KitsFolder() + "/" + std::to_string(design) + ".png"), wxBITMAP_TYPE_PNG));
}

wxImage TemplateImage(int width, int height, unsigned char green, unsigned char blue, unsigned char alpha)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 0, green, blue);
    // A new wxImage has no alpha channel, and SetAlpha on a pixel needs one.
    image.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetAlpha(x, y, alpha);
    return image;
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage first = a.ConvertToImage();
    const wxImage second = b.ConvertToImage();
    // Equal sizes must be settled first, since the lengths taken from the first image are also
    // used to read the second.
    if (first.GetSize() != second.GetSize() || first.HasAlpha() != second.HasAlpha())
        return false;
    const size_t pixels = static_cast<size_t>(first.GetWidth()) * first.GetHeight();
    if (!std::equal(first.GetData(), first.GetData() + pixels * 3, second.GetData()))
        return false;
    return !first.HasAlpha() || std::equal(first.GetAlpha(), first.GetAlpha() + pixels, second.GetAlpha());
}

bool AllTransparent(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    // Without an alpha channel every pixel is opaque, so the answer is no.
    if (!image.HasAlpha())
        return false;
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    return std::all_of(image.GetAlpha(), image.GetAlpha() + pixels, [](unsigned char a) { return a == 0; });
}

wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
        image.HasAlpha() ? image.GetAlpha(x, y) : wxALPHA_OPAQUE);
}

bool NearColour(const wxColour& a, const wxColour& b, int tolerance)
{
    // The channels are promoted to int before subtracting, so 14 - 16 gives -2 and not a wrapped
    // value.
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance
        && std::abs(a.Blue() - b.Blue()) <= tolerance && std::abs(a.Alpha() - b.Alpha()) <= tolerance;
}
