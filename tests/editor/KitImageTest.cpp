/*
 * Checks a control that shows a kit picture in three colours, both when driven through its setters
 * and when built from an XRC node. The fixture puts one 80 by 80 control on the panel that
 * KitFixture made. The setter tests change the control, force a paint, and then compare its bitmap
 * with one that LoadKitPicture makes directly from the same arguments. The bitmap is read only
 * after a paint, so a new test should keep that order.
 */
#include "editor/kits/KitImage.h"
#include "editor/kits/KitPicture.h"
#include "editor/KitTestSupport.h"
#include "gui/GuiTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace {
const wxColour kGreen(0, 128, 64);
const wxColour kWhite(248, 248, 248);
const wxColour kBlack(0, 0, 0);

class KitImageTest : public KitFixture
{
protected:
    void SetUp() override
    {
        // The base must run first, since it creates m_panel and the sizer that the next lines use.
        KitFixture::SetUp();
        m_image = new KitImage(m_panel, wxID_ANY, wxDefaultPosition, wxSize(80, 80));
        m_panel->GetSizer()->Add(m_image);
        m_panel->Layout();
        FlushEvents();
    }

    // What the screen asks for after a change: a paint.
    void Paint()
    {
        // Refresh only marks the window as needing a paint; Update then paints it at once instead
        // of at some later event.
        m_image->Refresh();
        m_image->Update();
        FlushEvents();
    }

    void SetKit(int design, const wxColour& background, const wxColour& foreground, const wxColour& trim)
    {
        m_image->SetKitDesign(static_cast<uint8_t>(design));
        m_image->SetBackground(background);
        m_image->SetForeground(foreground);
        m_image->SetTrim(trim);
    }

    static wxBitmap Expected(
        int design, const wxColour& background, const wxColour& foreground, const wxColour& trim)
    {
        wxBitmap bitmap;
        LoadKitPicture(bitmap, static_cast<uint8_t>(design), background, foreground, trim);
        return bitmap;
    }

    KitImage* m_image = nullptr;
};
}

TEST_F(KitImageTest, APaintAfterAChangeShowsTheDesignInTheNewColours)
{
    EXPECT_EQ(m_image->GetKitDesign(), 0);
    EXPECT_FALSE(m_image->GetForeground().IsOk());
    SetKit(3, kGreen, kWhite, kBlack);
    EXPECT_EQ(m_image->GetKitDesign(), 3);
    EXPECT_EQ(m_image->GetBackground(), kGreen);
    EXPECT_EQ(m_image->GetForeground(), kWhite);
    EXPECT_EQ(m_image->GetTrim(), kBlack);
    Paint();
    EXPECT_TRUE(SamePixels(m_image->GetBitmap(), Expected(3, kGreen, kWhite, kBlack)));

    // Only one setter runs here, so the design, background and trim must have been kept from the
    // earlier calls.
    m_image->SetForeground(kBlack);
    Paint();
    EXPECT_TRUE(SamePixels(m_image->GetBitmap(), Expected(3, kGreen, kBlack, kBlack)));
}

TEST_F(KitImageTest, AMissingPictureIsLookedForAgainOnlyAfterASetterEvenOfTheSameValue)
{
    UseOwnKitsFolder();
    SetKit(9, kGreen, kWhite, kBlack);
    Paint();
    ASSERT_TRUE(m_image->GetBitmap().IsOk());
    EXPECT_TRUE(AllTransparent(m_image->GetBitmap()));

    // The file exists from here on, but nothing was set since the last paint, so the transparent
    // picture must stay.
    CopyKitPicture(9);
    Paint();
    EXPECT_TRUE(AllTransparent(m_image->GetBitmap())) << "a paint without a change read the file";

    // Black is the trim already, so the new load must come from the call itself and not from a
    // changed value.
    m_image->SetTrim(kBlack);
    Paint();
    EXPECT_TRUE(SamePixels(m_image->GetBitmap(), Expected(9, kGreen, kWhite, kBlack)));
}

TEST_F(KitImageTest, AResourceNodeMakesAKitImage)
{
    const wxString xrc = wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="KitImageTestPanel">
    <object class="KitImage" name="HomeKit">
      <size>80,80</size>
    </object>
  </object>
</resource>)");
    AddFile("KitImageTest.xrc", xrc.utf8_string());
    ASSERT_TRUE(wxXmlResource::Get()->Load(DataFolder() + wxS("KitImageTest.xrc")));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("KitImageTestPanel"));
    ASSERT_NE(panel, nullptr);
    auto* image = dynamic_cast<KitImage*>(panel->FindWindow(XRCID("HomeKit")));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetName(), wxS("HomeKit"));
    // The node gives no style, so this flag has to come from the defaults used when the control is
    // made.
    EXPECT_TRUE(image->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_EQ(image->GetSize(), wxSize(80, 80));
}
