/*
 * Tests the panel that edits a kit's three colours and its design, along with the picture,
 * swatches and chooser it works with. A test sets a kit, sends the events a user would cause to
 * the child controls, and then compares the stored kit, what is shown, the events that reach the
 * parent panel and the database's modified flag. That flag belongs to a shared Database object, so
 * it is cleared around tests and between table cases. Later tests compare painted pixels and run
 * the editors on a layout that lacks some of its controls.
 */
#include "database/Database.h"
#include "editor/KitTestSupport.h"
#include "app/EditorXmlHandlers.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/kits/ColourClientData.h"
#include "editor/kits/ColourConversion.h"
#include "editor/kits/ColourEditPanel.h"
#include "editor/kits/KitClientData.h"
#include "editor/kits/KitEditPanel.h"
#include "editor/kits/KitImage.h"
#include "editor/kits/KitPicture.h"
#include "editor/kits/SelectKitDialog.h"
#include "gui/ControlFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace {
// RGB555 colours: red, green and blue at full strength, shown with each
// five-bit field shifted left by three.
const uint16_t kRed555 = 0x7C00;
const uint16_t kGreen555 = 0x03E0;
const uint16_t kBlue555 = 0x001F;
// A full field is 31, and 31 shifted left by three is 248, so full strength never shows as 255.
const wxColour kShownRed(248, 0, 0);
const wxColour kShownGreen(0, 248, 0);
const wxColour kShownBlue(0, 0, 248);

// A colour picked in the dialog, and the same as the kit stores and shows
// it: five bits a channel.
const wxColour kPicked(201, 99, 14);
// Each channel loses its low three bits: 201 / 8 gives 25, 99 / 8 gives 12 and 14 / 8 gives 1.
const uint16_t kPicked555 = (25 << 10) | (12 << 5) | 1;
// Shifted back, 25, 12 and 1 become 200, 96 and 8, so the shown colour differs from the picked one
// in each channel.
const wxColour kPickedAsStored(200, 96, 8);

// The three colours all differ, so a mix-up between foreground, background and trim shows in a
// comparison.
ColourPair SomeKit()
{
    ColourPair kit;
    kit.SetForeground(Colour(kRed555));
    kit.SetBackground(Colour(kGreen555));
    kit.SetTrim(Colour(kBlue555));
    kit.SetKitDesign(5);
    return kit;
}

// Puts a KitEditPanel on the base fixture's panel and looks up the children the tests act on. The
// base SetUp must run first, because it provides m_panel, and the modified flag is cleared last so
// that building the editor can't count as a change.
class KitEditPanelTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_editor = new KitEditPanel(m_panel, wxID_ANY);
        m_panel->GetSizer()->Add(m_editor, 0, wxALL, 4);
        m_panel->Layout();
        FlushEvents();
        m_picture = dynamic_cast<KitImage*>(m_editor->FindWindow(XRCID("KitImage")));
        m_changeKit = dynamic_cast<wxButton*>(m_editor->FindWindow(XRCID("ChangeKit")));
        m_removeKit = dynamic_cast<wxButton*>(m_editor->FindWindow(XRCID("RemoveKit")));
        ASSERT_NE(m_picture, nullptr);
        ASSERT_NE(m_changeKit, nullptr);
        ASSERT_NE(m_removeKit, nullptr);
        Database::Get()->SetModified(false);
    }

    void TearDown() override
    {
        // The Database object outlives the test, so a flag left set here would reach the next one.
        Database::Get()->SetModified(false);
        ControlFixture::TearDown();
    }

    ColourEditPanel* Swatch(const char* name)
    {
        // Null when the name is missing or belongs to a control of another class.
        return dynamic_cast<ColourEditPanel*>(m_editor->FindWindow(XRCID(name)));
    }

    static const ColourPair* ReportedKit(const RecordedEvent& event)
    {
        // The kit is not copied: the pointer leads into the event's client data and is good only
        // as long as that data lives. Null means the event carried no kit.
        auto* data = dynamic_cast<KitClientData*>(event.client);
        return data != nullptr ? &data->GetKit() : nullptr;
    }

    // "ChangeKit" clicked; the chooser is answered with answer after the
    // user selected design (none for 0).
    void ChangeDesign(int answer, int design)
    {
        // The lambda stands in for the user: it runs when the dialog would be shown modally, and
        // what it returns becomes the dialog's result.
        wxTEST_DIALOG(SendCommand(m_changeKit, wxEVT_BUTTON),
            ExpectDialog<SelectKitDialog>([&](SelectKitDialog& dialog) -> int {
                auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow(XRCID("KitList")));
                if (list == nullptr)
                    return wxID_CANCEL;
                // Read before the loop below changes the selection, so it is the design the
                // chooser opened on.
                m_offeredDesign = dialog.GetSelectedKit();
                for (long row = 0; row < list->GetItemCount(); ++row) {
                    // Rows are matched by the design number in their item data, not by their
                    // position in the list.
                    const bool chosen = static_cast<int>(list->GetItemData(row)) == design;
                    // Rows that don't match are deselected explicitly, otherwise the design chosen
                    // on opening would stay selected.
                    list->SetItemState(row, chosen ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
                }
                return answer;
            }));
    }

    KitEditPanel* m_editor = nullptr;
    KitImage* m_picture = nullptr;
    wxButton* m_changeKit = nullptr;
    wxButton* m_removeKit = nullptr;
    // Starts at -1, so a chooser that never opened can't pass for one that offered design 0.
    int m_offeredDesign = -1;
};

void ExpectSameKit(const ColourPair& a, const ColourPair& b)
{
    EXPECT_EQ(a.GetForeground().GetValue(), b.GetForeground().GetValue());
    EXPECT_EQ(a.GetBackground().GetValue(), b.GetBackground().GetValue());
    EXPECT_EQ(a.GetTrim().GetValue(), b.GetTrim().GetValue());
    EXPECT_EQ(a.GetKitDesign(), b.GetKitDesign());
}
}

TEST_F(KitEditPanelTest, SetKitShowsTheKitInThePictureAndSwatchesAndReportsNothing)
{
    // The recorder listens on the parent panel and exists before SetKit, so a report sent while
    // the kit is being set would be caught.
    EventRecorder recorder(m_panel, { KitChanged, KitRemoved, ColourChanged });
    m_editor->SetKit(SomeKit());
    ExpectSameKit(m_editor->GetKit(), SomeKit());
    EXPECT_EQ(m_picture->GetKitDesign(), 5);
    EXPECT_EQ(m_picture->GetForeground(), kShownRed);
    EXPECT_EQ(m_picture->GetBackground(), kShownGreen);
    EXPECT_EQ(m_picture->GetTrim(), kShownBlue);
    EXPECT_EQ(Swatch("ForegroundColour")->GetColour(), kShownRed);
    EXPECT_EQ(Swatch("BackgroundColour")->GetColour(), kShownGreen);
    EXPECT_EQ(Swatch("TrimColour")->GetColour(), kShownBlue);
    EXPECT_EQ(recorder.Events().size(), 0u);
    EXPECT_FALSE(Database::Get()->IsModified());
}

TEST_F(KitEditPanelTest, APickedColourIsStoredInFiveBitsReportedOnceWithTheWholeKitAndShownAsStored)
{
    struct Case
    {
        const char* swatch;
        // The two member pointers let one loop body change the matching colour of the expected kit
        // and read the same colour back from the picture.
        void (ColourPair::*store)(const Colour&);
        const wxColour& (KitImage::*pictured)() const;
    };
    const Case cases[] = {
        { "ForegroundColour", &ColourPair::SetForeground, &KitImage::GetForeground },
        { "BackgroundColour", &ColourPair::SetBackground, &KitImage::GetBackground },
        { "TrimColour", &ColourPair::SetTrim, &KitImage::GetTrim },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        m_editor->SetKit(SomeKit());
        // Cleared for each case, or the change made by the case before would satisfy the check
        // below.
        Database::Get()->SetModified(false);
        EventRecorder recorder(m_panel, { KitChanged, KitRemoved, ColourChanged });
        ColourClientData picked;
        picked.SetColour(kPicked);
        // Imitates the swatch reporting a picked colour. The swatch itself is not changed by the
        // test, so what it shows later was set by the kit editor.
        SendControlEvent(Swatch(c.swatch), ColourChanged, 0, &picked);

        // Only the colour under test differs from SomeKit, so a handler that touched another one
        // fails the comparison.
        ColourPair expected = SomeKit();
        (expected.*c.store)(Colour(kPicked555));
        ExpectSameKit(m_editor->GetKit(), expected);
        EXPECT_TRUE(Database::Get()->IsModified());
        ASSERT_EQ(recorder.Events().size(), 1u) << "one KitChanged, and the colour's own report stops here";
        EXPECT_EQ(recorder.Events()[0].type, KitChanged);
        EXPECT_EQ(recorder.Events()[0].object, m_editor);
        EXPECT_EQ(recorder.Events()[0].id, m_editor->GetId());
        // Guards the dereference below when the event carries no kit.
        ASSERT_NE(ReportedKit(recorder.Events()[0]), nullptr);
        ExpectSameKit(*ReportedKit(recorder.Events()[0]), expected);
        // The swatch must show the rounded colour 200, 96, 8 and not the 201, 99, 14 that was
        // picked.
        EXPECT_EQ(Swatch(c.swatch)->GetColour(), kPickedAsStored);
        EXPECT_EQ((m_picture->*c.pictured)(), kPickedAsStored);
    }
}

// Neither a report without a colour nor a colour the kit already holds
// (as it stores it, five bits a channel) is a change.
TEST_F(KitEditPanelTest, AColourReportWithoutAColourOrWithTheKitsOwnIsIgnored)
{
    m_editor->SetKit(SomeKit());
    EventRecorder recorder(m_panel, { KitChanged });
    // Client data of another class must be ignored just like the missing data of the next event.
    DateClientData notAColour;
    SendControlEvent(Swatch("TrimColour"), ColourChanged, 0, &notAColour);
    SendControlEvent(Swatch("ForegroundColour"), ColourChanged);
    ColourClientData same;
    // Shifted right by three, 250 gives 31 and both 3 and 2 give 0, which is the full red the kit
    // already has.
    same.SetColour(wxColour(250, 3, 2));
    SendControlEvent(Swatch("ForegroundColour"), ColourChanged, 0, &same);
    EXPECT_EQ(recorder.Events().size(), 0u);
    EXPECT_FALSE(Database::Get()->IsModified());
    ExpectSameKit(m_editor->GetKit(), SomeKit());
}

// Only another design is a change: confirming the one the chooser opened
// on reports nothing and leaves the database unmodified.
TEST_F(KitEditPanelTest, AConfirmedDesignIsStoredAndReportedOnceWhenItIsAnother)
{
    // The fields are the kit's design before, the chooser's answer, the design selected in it (0
    // for none) and the design the kit must hold afterwards.
    struct Case
    {
        const char* what;
        int kit;
        int answer;
        int selected;
        int stored;
    };
    const Case cases[] = {
        { "confirmed", 5, wxID_OK, 7, 7 },
        { "cancelled", 5, wxID_CANCEL, 7, 5 },
        { "confirmed without a selection", 5, wxID_OK, 0, 0 },
        { "confirmed on the design shown", 5, wxID_OK, 5, 5 },
        // Design 0 is shown, and offered, as design 1.
        { "design 0 confirmed on the design shown", 0, wxID_OK, 1, 0 },
        { "design 0 confirmed on another", 0, wxID_OK, 2, 2 },
        { "design 0 confirmed without a selection", 0, wxID_OK, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColourPair kit = SomeKit();
        kit.SetKitDesign(static_cast<int8_t>(c.kit));
        m_editor->SetKit(kit);
        Database::Get()->SetModified(false);
        EventRecorder recorder(m_panel, { KitChanged });
        ChangeDesign(c.answer, c.selected);
        // A kit with design 0 opens the chooser on 1. Confirming that 1 must leave the stored 0
        // alone, as nothing was changed by the user.
        EXPECT_EQ(m_offeredDesign, c.kit == 0 ? 1 : c.kit) << "the chooser opens on the kit's design";
        ColourPair expected = kit;
        expected.SetKitDesign(static_cast<int8_t>(c.stored));
        ExpectSameKit(m_editor->GetKit(), expected);
        EXPECT_EQ(m_picture->GetKitDesign(), c.stored);
        // Confirming with nothing selected stores 0, which is a change for design 5 but not for a
        // kit that already has 0.
        const bool changed = c.stored != c.kit;
        EXPECT_EQ(Database::Get()->IsModified(), changed);
        // Ends the test on a wrong count, so the first event below is read only when there is one.
        ASSERT_EQ(recorder.Events().size(), changed ? 1u : 0u);
        if (changed)
            ExpectSameKit(*ReportedKit(recorder.Events()[0]), expected);
    }
}

// No kit is set here, so the panel holds a default one. The button must still send its report, and
// the kit and the database stay as they were, which leaves the removal to whoever receives the
// event.
TEST_F(KitEditPanelTest, RemoveKitOnlyAsksTheOwnerEvenForTheDefaultKit)
{
    EventRecorder recorder(m_panel, { KitChanged, KitRemoved });
    SendCommand(m_removeKit, wxEVT_BUTTON);
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].type, KitRemoved);
    EXPECT_EQ(recorder.Events()[0].object, m_editor);
    // The event carries no kit, so its receiver has to tell the panels apart by the event object.
    EXPECT_EQ(recorder.Events()[0].client, nullptr);
    ExpectSameKit(m_editor->GetKit(), ColourPair());
    EXPECT_FALSE(Database::Get()->IsModified());
}

TEST_F(KitEditPanelTest, AResourceNodeMakesAKitEditPanel)
{
    // The node names the panel's own class, so loading works only with a handler registered for
    // KitEditPanel.
    ASSERT_TRUE(LoadResourceText(wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="KitTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="KitEditPanel" name="HomeKit"/>
      </object>
    </object>
  </object>
</resource>)")));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("KitTestPanel"));
    ASSERT_NE(panel, nullptr);
    auto* editor = dynamic_cast<KitEditPanel*>(panel->FindWindow(XRCID("HomeKit")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetName(), wxS("HomeKit"));
    EXPECT_EQ(editor->GetId(), XRCID("HomeKit"));
    // Setting a kit and finding it in the picture shows that the panel made from the node has its
    // inner controls too.
    editor->SetKit(SomeKit());
    auto* picture = dynamic_cast<KitImage*>(editor->FindWindow(XRCID("KitImage")));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetTrim(), kShownBlue);
}

namespace {
using KitEditorPictureTest = KitFixture;
}

TEST_F(KitEditorPictureTest, TheKitEditorPaintsTheKitsDesignInTheStoredColours)
{
    auto* editor = new KitEditPanel(m_panel, wxID_ANY);
    m_panel->GetSizer()->Add(editor, 0, wxALL, 8);
    m_panel->Layout();
    ColourPair kit;
    // The channels are multiples of eight, such as 96 = 12 * 8 and 184 = 23 * 8, so cutting them
    // to five bits loses nothing.
    kit.SetBackground(vex::ToColour(wxColour(0, 96, 56)));
    kit.SetForeground(vex::ToColour(wxColour(248, 248, 248)));
    kit.SetTrim(vex::ToColour(wxColour(232, 184, 0)));
    kit.SetKitDesign(4);
    editor->SetKit(kit);
    FlushEvents();
    auto* picture = dynamic_cast<KitImage*>(editor->FindWindow(XRCID("KitImage")));
    ASSERT_NE(picture, nullptr);
    // Forces the pending repaint now, before the picture's bitmap is read for the comparison.
    picture->Update();
    FlushEvents();
    wxBitmap expected;
    // The order is background, foreground, trim. All three have the same type, so the compiler
    // won't notice a swap.
    LoadKitPicture(expected, 4, vex::ToWxColour(kit.GetBackground()), vex::ToWxColour(kit.GetForeground()),
        vex::ToWxColour(kit.GetTrim()));
    EXPECT_TRUE(SamePixels(picture->GetBitmap(), expected));
    // The focus inside makes the window the active one, as a user sees it.
    editor->FindWindow(XRCID("ChangeKit"))->SetFocus();
    TakeScreenshotIfAsked(wxS("kit-editor"));
}

// The chooser draws every design in the kit's own colours, each in its
// place: a picture drawn with two of them swapped is another picture.
TEST_F(KitEditorPictureTest, TheChooserDrawsTheDesignsInTheKitsColoursEachInItsPlace)
{
    auto* editor = new KitEditPanel(m_panel, wxID_ANY);
    m_panel->GetSizer()->Add(editor, 0, wxALL, 8);
    m_panel->Layout();
    editor->SetKit(SomeKit());
    auto* changeKit = dynamic_cast<wxButton*>(editor->FindWindow(XRCID("ChangeKit")));
    ASSERT_NE(changeKit, nullptr);
    // Stays invalid unless a row for design 5 is found, which the check after the dialog relies
    // on.
    wxBitmap offered;
    wxTEST_DIALOG(SendCommand(changeKit, wxEVT_BUTTON),
        ExpectDialog<SelectKitDialog>([&](SelectKitDialog& dialog) -> int {
            auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow(XRCID("KitList")));
            wxImageList* images = list != nullptr ? list->GetImageList(wxIMAGE_LIST_NORMAL) : nullptr;
            // A missing list leaves images null as well, so this one test keeps the loop from
            // using either.
            for (long row = 0; images != nullptr && row < list->GetItemCount(); ++row) {
                wxListItem item;
                item.SetId(row);
                // The mask names the fields GetItem fills in: the image index to fetch the picture
                // and the data to recognise the design.
                item.SetMask(wxLIST_MASK_IMAGE | wxLIST_MASK_DATA);
                if (list->GetItem(item) && item.GetData() == 5)
                    offered = images->GetBitmap(item.GetImage());
            }
            // The pictures are all this test needs, and cancelling keeps the kit as it is.
            return wxID_CANCEL;
        }));
    ASSERT_TRUE(offered.IsOk()) << "no picture of the kit's design";
    const auto picture = [](const wxColour& background, const wxColour& foreground, const wxColour& trim) {
        wxBitmap bitmap;
        LoadKitPicture(bitmap, 5, background, foreground, trim);
        return bitmap;
    };
    EXPECT_TRUE(SamePixels(offered, picture(kShownGreen, kShownRed, kShownBlue)));
    // Each of the three checks from here swaps one pair of colours. They also prove that the pixel
    // comparison can tell the places apart, without which the match above would mean little.
    EXPECT_FALSE(SamePixels(offered, picture(kShownRed, kShownGreen, kShownBlue))) << "foreground and background";
    EXPECT_FALSE(SamePixels(offered, picture(kShownGreen, kShownBlue, kShownRed))) << "foreground and trim";
    EXPECT_FALSE(SamePixels(offered, picture(kShownBlue, kShownRed, kShownGreen))) << "background and trim";
}

namespace {
// The colour and kit editors' resource panels without the swatch and
// without the kit picture.
const wxString kIncompletePanels = wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="ColourEditPanel">
    <object class="wxBoxSizer">
      <orient>wxHORIZONTAL</orient>
      <object class="sizeritem">
        <object class="wxButton" name="ChangeColour"><label>Change</label></object>
      </object>
    </object>
  </object>
  <object class="wxPanel" name="KitEditPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="ColourEditPanel" name="ForegroundColour"/></object>
      <object class="sizeritem"><object class="ColourEditPanel" name="BackgroundColour"/></object>
      <object class="sizeritem"><object class="ColourEditPanel" name="TrimColour"/></object>
      <object class="sizeritem">
        <object class="wxButton" name="RemoveKit"><label>Remove</label></object>
      </object>
    </object>
  </object>
</resource>)");
}

// Swaps in a resource object of its own, first without any panels and then with the incomplete
// ones, and puts the fixture's back at the end.
TEST_F(ControlFixture, ColourAndKitEditorsWithoutPartsOfTheirLayoutStillEdit)
{
    // Set answers the object it replaces, which must be kept so that it can be restored.
    wxXmlResource* fixtureResource = wxXmlResource::Set(new wxXmlResource);
    // A new resource object knows no classes, so both the standard handlers and the editor's own
    // have to be added before loading.
    wxXmlResource::Get()->InitAllHandlers();
    AddEditorXmlHandlers(*wxXmlResource::Get());

    // No resource panel at all: creating fails.
    auto* noColour = new ColourEditPanel;
    auto* noKit = new KitEditPanel;
    EXPECT_FALSE(noColour->Create(m_panel, wxID_ANY));
    EXPECT_FALSE(noKit->Create(m_panel, wxID_ANY));
    // One logged error for each of the two failed creations above.
    m_expectedLogErrors = 2;
    // Their creation failed, so the test deletes both objects itself.
    delete noColour;
    delete noKit;

    ASSERT_TRUE(LoadResourceText(kIncompletePanels));
    auto* editor = new KitEditPanel(m_panel, wxID_ANY);
    m_panel->GetSizer()->Add(editor);
    m_panel->Layout();
    auto* foreground = dynamic_cast<ColourEditPanel*>(editor->FindWindow(XRCID("ForegroundColour")));
    ASSERT_NE(foreground, nullptr);
    // The getter must answer this colour although no control is there to show it. It also serves
    // as a marker for the check after SetKit.
    foreground->SetColour(wxColour(1, 2, 3));
    EXPECT_EQ(foreground->GetColour(), wxColour(1, 2, 3)) << "a colour panel without its swatch";

    // Without its picture the kit editor shows nothing of the kit...
    editor->SetKit(SomeKit());
    // The kit is stored in full even though the picture is missing.
    ExpectSameKit(editor->GetKit(), SomeKit());
    // Still the marker colour, not the kit's red: without the picture SetKit leaves the swatches
    // alone as well.
    EXPECT_EQ(foreground->GetColour(), wxColour(1, 2, 3));

    // ...but takes colours and reports as ever.
    EventRecorder recorder(m_panel, { KitChanged, KitRemoved });
    ColourClientData picked;
    picked.SetColour(kPicked);
    SendControlEvent(foreground, ColourChanged, 0, &picked);
    SendCommand(editor->FindWindow(XRCID("RemoveKit")), wxEVT_BUTTON);
    // The order matters: the picked colour is reported first, then the request to remove the kit.
    ASSERT_EQ(recorder.Events().size(), 2u);
    EXPECT_EQ(recorder.Events()[0].type, KitChanged);
    EXPECT_EQ(recorder.Events()[1].type, KitRemoved);
    // The colour is cut to five bits a channel here too, exactly as with the full layout.
    EXPECT_EQ(editor->GetKit().GetForeground().GetValue(), kPicked555);
    EXPECT_TRUE(Database::Get()->IsModified());
    // This test uses the base fixture, so the clearing in KitEditPanelTest's TearDown doesn't run
    // for it.
    Database::Get()->SetModified(false);

    editor->Destroy();
    // Restores the fixture's resource and deletes the one it replaces, the test's own. Otherwise
    // later tests would load the incomplete panels.
    delete wxXmlResource::Set(fixtureResource);
}
