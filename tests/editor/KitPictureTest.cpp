/*
 * Checks how a template picture becomes a kit picture, first for single pixels and then for whole
 * design files. The pixel tests save a tiny template as PNG, load it into RecolourImage and
 * compare the mixed colour exactly. The design tests go through LoadKitPicture with three fixed
 * colours and look at chosen points, sizes and transparency. Some read the source tree's pictures,
 * while the test of damaged files first swaps in a folder of its own and fills it with bad input.
 */
#include "editor/kits/KitPicture.h"
#include "editor/KitTestSupport.h"
#include "editor/kits/RecolourImage.h"
#include "gui/GuiTestHelpers.h"
#include "people/KitDesignCodes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// One template pixel recoloured: its red, green and blue (the weights)
// and alpha, the kit's background, foreground and trim, and the colour and
// alpha that must come out.
struct RecolourCase
{
    const char* what;
    unsigned char red, green, blue, alpha;
    wxColour background, foreground, trim;
    wxColour expected;
};

const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);
}

TEST(RecolourImageTest, EachPixelMixesTheKitColoursByItsGreenAndBlueWeights)
{
    // The expected values fit two mixes, first by green and then by blue, each divided by 256 and
    // rounded down. For half green, red is 200 * 127 / 256 = 99 from the background, then 99 * 255
    // / 256 = 98; green is 200 * 128 / 256 = 100, then 99. The trim takes part only in the second
    // mix, so its 100 drops just once, to 99.
    const RecolourCase cases[] = {
        // A weight of 255 keeps 255/256 of a channel, twice over.
        { "no weight: the background", 0, 0, 0, 255, kWhite, kBlack, kBlack, wxColour(253, 253, 253, 255) },
        { "full green: the foreground", 0, 255, 0, 255, kBlack, kWhite, kBlack,
            wxColour(253, 253, 253, 255) },
        { "full blue: the trim", 0, 0, 255, 255, kWhite, kWhite, wxColour(100, 0, 255),
            wxColour(99, 0, 254, 255) },
        { "full blue hides the other two", 0, 255, 255, 255, kWhite, kWhite, kBlack, wxColour(0, 0, 0, 255) },
        { "half green mixes background and foreground", 0, 128, 0, 255, wxColour(200, 0, 100),
            wxColour(0, 200, 100), kBlack, wxColour(98, 99, 98, 255) },
        { "red does not count", 250, 0, 0, 255, wxColour(40, 80, 120), kBlack, kBlack,
            wxColour(38, 78, 118, 255) },
        { "alpha passes unchanged", 0, 255, 0, 17, kBlack, wxColour(8, 16, 24), kBlack,
            wxColour(6, 14, 22, 17) },
        { "a colour never set is black", 0, 0, 0, 255, wxColour(), kWhite, kWhite, wxColour(0, 0, 0, 255) },
    };
    for (const RecolourCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        const wxString file = wxString::FromUTF8(folder / "template.png");
        // A clear second pixel keeps the file's alpha channel.
        wxImage pixel = TemplateImage(2, 1, c.green, c.blue, c.alpha);
        // TemplateImage fills red with 0, so the red of the case has to be put in here, or the row
        // with red 250 would test nothing.
        pixel.SetRGB(0, 0, c.red, c.green, c.blue);
        pixel.SetAlpha(1, 0, 0);
        ASSERT_TRUE(pixel.SaveFile(file, wxBITMAP_TYPE_PNG));

        RecolourImage image(file);
        ASSERT_TRUE(image.IsOk());
        image.Recolour(c.background, c.foreground, c.trim);
        EXPECT_EQ(
            wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0), image.GetAlpha(0, 0)),
            c.expected);
    }
}

TEST(RecolourImageTest, AFileThatIsNoPictureGivesAnInvalidImageThatRecolouringLeavesAlone)
{
    const TempFolder folder;
    const std::string path = folder / "5.png";
    ASSERT_TRUE(WriteFileBytes(path, { 'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g' }));
    for (const std::string& file : { path, folder / "missing.png" }) {
        RecolourImage image(wxString::FromUTF8(file));
        EXPECT_FALSE(image.IsOk()) << file;
        // Recolouring an image that failed to load must do no harm; the test passes this step
        // simply by getting through it.
        image.Recolour(kWhite, kWhite, kWhite);
    }
}

namespace {
const wxColour kRed(200, 16, 32);
const wxColour kCream(248, 240, 216);
const wxColour kNavy(16, 32, 112);

// Design numbers are narrowed to eight bits, so a test can ask for 0 to 255 without wrapping to
// another design.
wxBitmap Picture(int design)
{
    wxBitmap bitmap;
    LoadKitPicture(bitmap, static_cast<uint8_t>(design), kRed, kCream, kNavy);
    return bitmap;
}

using KitPictureTest = KitFixture;
}

TEST_F(KitPictureTest, EveryDesignIsAShirtOfItsOwnInTheKitsColours)
{
    // Holds the raw colour bytes of each picture, 80 * 80 * 3 = 19200 of them. Two designs with
    // equal bytes collapse into one entry, which makes the count below fall short.
    std::set<std::string> seen;
    for (int design = 1; design <= kLastKitDesignCode; ++design) {
        SCOPED_TRACE(design);
        const wxBitmap picture = Picture(design);
        ASSERT_TRUE(picture.IsOk());
        ASSERT_EQ(picture.GetSize(), wxSize(GetKitPictureWidth(), GetKitPictureHeight()));
        // The shirt's outline: corners, the neck and beside the body are
        // clear; the chest and both sleeves are not.
        for (const wxPoint clear :
            { wxPoint(0, 0), wxPoint(79, 79), wxPoint(40, 8), wxPoint(6, 60), wxPoint(73, 60) })
            EXPECT_EQ(PixelAt(picture, clear.x, clear.y).Alpha(), 0) << clear.x << "," << clear.y;
        for (const wxPoint solid : { wxPoint(40, 50), wxPoint(12, 27), wxPoint(67, 27) })
            EXPECT_EQ(PixelAt(picture, solid.x, solid.y).Alpha(), 255) << solid.x << "," << solid.y;
        const wxImage image = picture.ConvertToImage();
        seen.insert(std::string(reinterpret_cast<const char*>(image.GetData()), 80 * 80 * 3));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kLastKitDesignCode)) << "two designs look the same";

    // A plain shirt is the background colour, with the trim at the collar.
    const wxBitmap plain = Picture(1);
    // The tolerance covers the rounding of the two mixes: red 200 comes out as 198, and 32 as 30.
    // NearColour compares alpha too, so this also needs the pixel to be opaque.
    EXPECT_TRUE(NearColour(PixelAt(plain, 40, 50), kRed, 3)) << PixelAt(plain, 40, 50).GetAsString();
    EXPECT_TRUE(NearColour(PixelAt(plain, 40, 13), kNavy, 3)) << PixelAt(plain, 40, 13).GetAsString();
    // Different sleeves are the foreground.
    EXPECT_TRUE(NearColour(PixelAt(Picture(2), 12, 27), kCream, 3));
}

TEST_F(KitPictureTest, DesignZeroShowsDesignOneAndADesignWithoutAPictureShowsNothing)
{
    // Design 0 is checked twice, by its pixels and by its file name, so it must share the file of
    // design 1 and not merely look like it.
    EXPECT_TRUE(SamePixels(Picture(0), Picture(1)));
    EXPECT_EQ(GetKitPictureFile(0), GetKitPictureFile(1));
    EXPECT_TRUE(GetKitPictureFile(0).EndsWith(wxS("kits/1.png"))) << GetKitPictureFile(0);
    for (const int design : { 34, 200 }) {
        const wxBitmap none = Picture(design);
        ASSERT_TRUE(none.IsOk());
        EXPECT_EQ(none.GetSize(), wxSize(80, 80));
        EXPECT_TRUE(AllTransparent(none)) << design;
    }
}

// Pictures that are not as they should be still give a valid picture of
// the kit picture size, so lists of pictures keep their places.
TEST_F(KitPictureTest, AMissingDamagedOrOddSizedPictureGivesAValidPictureOfTheRightSize)
{
    // This has to come before the writes below. Until then "kits" is a link, and writing through
    // it would overwrite the source tree's pictures.
    UseOwnKitsFolder();
    const std::vector<uint8_t> png = ReadFileBytes(SourceResourcesFolder().utf8_string() + "kits/4.png");
    // Makes sure that the first 100 bytes, used for design 4, really are a cut file and not the
    // whole picture.
    ASSERT_GT(png.size(), 100u);
    WriteKitFile(2, "this is not a picture");
    WriteKitFile(3, "");
    WriteKitFile(4, std::string(png.begin(), png.begin() + 100));
    // Full green weight selects the foreground, so this template must come out cream. The next one
    // has full blue weight, which hides the foreground and gives the navy trim. One colour
    // throughout keeps the middle pixel independent of how the scaling blends neighbours.
    WriteKitPicture(5, TemplateImage(40, 40, 255, 0, 255));
    WriteKitPicture(6, TemplateImage(160, 120, 0, 255, 255));

    struct Case
    {
        int design;
        const char* what;
        bool transparent;
        wxColour middle; // where not transparent
    };
    // Design 1 was never written, so in the new empty folder it stands for the missing file.
    const Case cases[] = {
        { 1, "missing", true, wxColour() },
        { 2, "not a picture", true, wxColour() },
        { 3, "empty", true, wxColour() },
        { 4, "cut short", true, wxColour() },
        { 5, "smaller: scaled up", false, kCream },
        { 6, "larger: scaled down", false, kNavy },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxBitmap picture = Picture(c.design);
        ASSERT_TRUE(picture.IsOk());
        EXPECT_EQ(picture.GetSize(), wxSize(80, 80));
        if (c.transparent) {
            EXPECT_TRUE(AllTransparent(picture));
        } else {
            const wxColour middle = PixelAt(picture, 40, 40);
            EXPECT_TRUE(NearColour(middle, c.middle, 3)) << middle.GetAsString();
            EXPECT_EQ(middle.Alpha(), 255);
        }
    }
}
