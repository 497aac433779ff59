/*
 * Checks the kit chooser dialog through its list control: which row starts out selected for a
 * given design number, and whether each row shows the picture of its own design in the requested
 * three colours. A test builds the dialog from a parent frame, a design number and the colours,
 * then finds the list by its resource id. The row-by-row check is shared and loads the expected
 * pictures with LoadKitPicture at run time, so it serves both the fixture's usual pictures and a
 * folder that a test has filled itself.
 */
#include "editor/kits/SelectKitDialog.h"
#include "editor/kits/KitPicture.h"
#include "editor/KitTestSupport.h"
#include "gui/GuiTestHelpers.h"
#include "people/KitDesignCodes.h"

#include <gtest/gtest.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

#include <set>

namespace {
const wxColour kBackground(24, 64, 160);
const wxColour kForeground(248, 208, 0);
const wxColour kTrim(248, 248, 248);

class SelectKitDialogTest : public KitFixture
{
protected:
    static wxListCtrl* KitList(SelectKitDialog& dialog)
    {
        // Null both when no such window exists and when it is of another class, so callers assert
        // on the result before using it.
        return dynamic_cast<wxListCtrl*>(dialog.FindWindow(XRCID("KitList")));
    }

    // Every design listed once, in order, with its name and its own
    // picture in the kit's colours.
    static void ExpectEveryDesignWithItsPicture(SelectKitDialog& dialog)
    {
        wxListCtrl* list = KitList(dialog);
        ASSERT_NE(list, nullptr);
        wxImageList* images = list->GetImageList(wxIMAGE_LIST_NORMAL);
        ASSERT_NE(images, nullptr);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_EQ(list->GetItemCount(), kLastKitDesignCode);
        std::set<int> imagesUsed;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            // Rows count from 0 and designs from 1, so row 0 must hold design 1.
            const int design = row + 1;
            SCOPED_TRACE(design);
            EXPECT_EQ(list->GetItemData(row), static_cast<wxUIntPtr>(design));
            wxString name;
            ASSERT_TRUE(GetKitDesignName(design, name));
            EXPECT_EQ(list->GetItemText(row), name);
            wxListItem item;
            item.SetId(row);
            // GetItem fills in only the fields named in the mask; without it the image index would
            // not be fetched.
            item.SetMask(wxLIST_MASK_IMAGE);
            ASSERT_TRUE(list->GetItem(item));
            ASSERT_GE(item.GetImage(), 0);
            ASSERT_LT(item.GetImage(), images->GetImageCount());
            imagesUsed.insert(item.GetImage());
            wxBitmap expected;
            LoadKitPicture(expected, static_cast<uint8_t>(design), kBackground, kForeground, kTrim);
            EXPECT_TRUE(SamePixels(images->GetBitmap(item.GetImage()), expected));
        }
        // The set drops duplicates, so a full count proves that no two rows share an image index.
        EXPECT_EQ(imagesUsed.size(), static_cast<size_t>(kLastKitDesignCode));
    }
};
}

TEST_F(SelectKitDialogTest, TheChooserListsEveryDesignInTheKitsColoursWithTheKitsOwnSelected)
{
    struct Case
    {
        int opened;
        int selected; // 0: none
    };
    // Opening with 0 selects design 1, while 34 and 200 lie past the last design and leave nothing
    // selected.
    const Case cases[] = { { 0, 1 }, { 1, 1 }, { 17, 17 }, { 33, 33 }, { 34, 0 }, { 200, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        SelectKitDialog dialog(m_frame, static_cast<uint8_t>(c.opened), kBackground, kForeground, kTrim);
        EXPECT_EQ(dialog.GetSize(), wxSize(300, 550));
        EXPECT_EQ(dialog.GetSelectedKit(), c.selected);
        wxListCtrl* list = KitList(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetSelectedItemCount(), c.selected == 0 ? 0 : 1);
        if (c.opened == 0) {
            ExpectEveryDesignWithItsPicture(dialog);
            dialog.Show();
            list->SetFocus();
            TakeScreenshotIfAsked(wxS("select-kit-dialog"));
        }
    }
}

TEST_F(SelectKitDialogTest, MissingAndBrokenPicturesKeepEveryRowOnItsOwnPicture)
{
    UseOwnKitsFolder();
    for (const int design : { 1, 2, 9, 16, 33 })
        CopyKitPicture(design);
    // Design 3 gets a file that is no image, 5 one of another size than 4, and designs such as 6
    // get none here. If the list skipped a failed picture, the one for design 4 would slip onto
    // the row of design 3.
    WriteKitFile(3, "not a picture");
    WriteKitPicture(4, TemplateImage(64, 64, 255, 0, 255));
    WriteKitPicture(5, TemplateImage(120, 90, 0, 0, 255));
    SelectKitDialog dialog(m_frame, 9, kBackground, kForeground, kTrim);
    ExpectEveryDesignWithItsPicture(dialog);
    EXPECT_EQ(dialog.GetSelectedKit(), 9);
}

// Ending a modal run cannot be watched here (the tests answer every modal
// dialog before it runs); what can: the list's activation reaches the
// chooser, which ends nothing that is not running modally.
TEST_F(SelectKitDialogTest, ActivatingADesignReachesTheChooser)
{
    SelectKitDialog dialog(m_frame, 4, kBackground, kForeground, kTrim);
    dialog.Show();
    FlushEvents();
    wxListCtrl* list = KitList(dialog);
    ASSERT_NE(list, nullptr);
    // List events travel up to the parent window, so one sent to the list can reach the dialog.
    // ProcessEvent returns true only when some handler took the event without skipping it.
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activated.SetEventObject(list);
    activated.m_itemIndex = 6;
    EXPECT_TRUE(list->GetEventHandler()->ProcessEvent(activated));
    EXPECT_TRUE(dialog.IsShown());
}
