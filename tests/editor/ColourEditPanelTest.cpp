/*
 * Drives a panel that shows a colour in a swatch and changes it through the toolkit's colour
 * dialog. The fixture finds the swatch and the button by their resource names; ChangeColour clicks
 * the button, answers the modal dialog and keeps what the dialog offered. The tests check that a
 * pick confirmed with OK is reported as ColourChanged, while SetColour and a cancelled dialog
 * report nothing.
 */
#include "editor/base/EditorEvents.h"
#include "editor/kits/ColourClientData.h"
#include "editor/kits/ColourEditPanel.h"
#include "gui/ControlFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"

#include <dlfcn.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace {
// The user's pick in the toolkit's own colour selection, which the dialog
// reads back when it closes with OK.
void PickInNativeChooser(wxColourDialog* dialog, const wxColour& colour)
{
    // Matches the layout of GTK's GdkRGBA, which is read through the pointer passed below, so the
    // order and type of the fields must stay as they are.
    struct Rgba
    {
        double red, green, blue, alpha;
    };
    using GetSelection = void* (*)(void*);
    using SetRgba = void (*)(void*, const Rgba*);
    // Both functions are looked up by name in the libraries already loaded, so no GTK header is
    // needed. The compiler cannot check the signatures written above against the real ones.
    auto getSelection = reinterpret_cast<GetSelection>(
        ::dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
    auto setRgba = reinterpret_cast<SetRgba>(::dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
    // A failed assertion leaves only this helper; the caller still returns its answer and the
    // dialog closes.
    ASSERT_NE(getSelection, nullptr);
    ASSERT_NE(setRgba, nullptr);
    // GTK takes channels from 0 to 1, so a red of 201 becomes 201 / 255, about 0.788.
    const Rgba rgba = { colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0 };
    setRgba(getSelection(dialog->GetHandle()), &rgba);
}

const wxColour kTeal(0, 128, 128);
// The three channels differ, so a mix-up of their order would show in the comparisons.
const wxColour kPicked(201, 99, 14);

class ColourEditPanelTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        // The parent window owns the panel and destroys it, so the fixture keeps plain pointers
        // and deletes nothing.
        m_colour = new ColourEditPanel(m_panel, wxID_ANY);
        m_panel->GetSizer()->Add(m_colour, 0, wxALL, 4);
        m_panel->Layout();
        FlushEvents();
        m_swatch = m_colour->FindWindow(XRCID("ColourPanel"));
        m_button = dynamic_cast<wxButton*>(m_colour->FindWindow(XRCID("ChangeColour")));
        ASSERT_NE(m_swatch, nullptr);
        ASSERT_NE(m_button, nullptr);
    }

    // The button clicked and the colour dialog answered with answer, the
    // user having picked picked.
    void ChangeColour(int answer, const wxColour& picked)
    {
        wxColour offered;
        wxString title;
        wxTEST_DIALOG(
            SendCommand(m_button, wxEVT_BUTTON), ExpectDialog<wxColourDialog>([&](wxColourDialog& dialog) {
                // Read before the pick replaces it, so this is the colour the panel gave the
                // dialog to start from.
                offered = dialog.GetColourData().GetColour();
                title = dialog.GetTitle();
                // The pick is made whatever the answer, so a cancelled dialog has a different
                // colour that the panel must ignore.
                PickInNativeChooser(&dialog, picked);
                return answer;
            }));
        m_offered = offered;
        m_title = title;
    }

    ColourEditPanel* m_colour = nullptr;
    wxWindow* m_swatch = nullptr;
    wxButton* m_button = nullptr;
    wxColour m_offered;
    wxString m_title;
};
}

TEST_F(ColourEditPanelTest, SetColourShowsTheColourAndReportsNothing)
{
    EventRecorder recorder(m_panel, { ColourChanged });
    m_colour->SetColour(kTeal);
    EXPECT_EQ(m_colour->GetColour(), kTeal);
    EXPECT_EQ(m_swatch->GetBackgroundColour(), kTeal);
    EXPECT_EQ(recorder.Events().size(), 0u);
}

TEST_F(ColourEditPanelTest, AColourPickedInTheDialogIsShownAndReportedOnce)
{
    m_colour->SetColour(kTeal);
    // Created after SetColour, so the single event expected below can come only from the dialog.
    EventRecorder recorder(m_panel, { ColourChanged });
    ChangeColour(wxID_OK, kPicked);
    EXPECT_EQ(m_offered, kTeal) << "the dialog starts from the colour shown";
    EXPECT_EQ(m_title, wxS("Select Colour"));
    EXPECT_EQ(m_colour->GetColour(), kPicked);
    EXPECT_EQ(m_swatch->GetBackgroundColour(), kPicked);
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].id, m_colour->GetId());
    EXPECT_EQ(recorder.Events()[0].object, m_colour);
    // The event carries the new colour as client data, so a listener need not ask the panel for
    // it; the cast gives null if the data is of another type.
    auto* data = dynamic_cast<ColourClientData*>(recorder.Events()[0].client);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetColour(), kPicked);
}

TEST_F(ColourEditPanelTest, CancellingTheDialogChangesNothing)
{
    m_colour->SetColour(kTeal);
    EventRecorder recorder(m_panel, { ColourChanged });
    ChangeColour(wxID_CANCEL, kPicked);
    EXPECT_EQ(m_colour->GetColour(), kTeal);
    EXPECT_EQ(m_swatch->GetBackgroundColour(), kTeal);
    EXPECT_EQ(recorder.Events().size(), 0u);
}

TEST_F(ColourEditPanelTest, AResourceNodeMakesAColourEditPanel)
{
    // The node names ColourEditPanel as its class, not as a subclass of a standard control, so the
    // resource system needs a handler that knows this class.
    ASSERT_TRUE(LoadResourceText(wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="ColourTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="ColourEditPanel" name="AwardColour"/>
      </object>
    </object>
  </object>
</resource>)")));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("ColourTestPanel"));
    ASSERT_NE(panel, nullptr);
    auto* colour = dynamic_cast<ColourEditPanel*>(panel->FindWindow(XRCID("AwardColour")));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetName(), wxS("AwardColour"));
    EXPECT_EQ(colour->GetId(), XRCID("AwardColour"));
    // The node sets no style, so this flag has to come from a default.
    EXPECT_TRUE(colour->HasFlag(wxTAB_TRAVERSAL));
    EventRecorder recorder(m_panel, { ColourChanged });
    colour->SetColour(kTeal);
    EXPECT_EQ(colour->GetColour(), kTeal);
    EXPECT_EQ(recorder.Events().size(), 0u);
}
