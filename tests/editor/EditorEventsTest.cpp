/*
 * Checks that the editor's own event types are distinct from one another and that an event sent
 * from a control reaches a handler in an enclosing panel. The panel is built from XRC, and its
 * static event table finds the controls by the ids that XRC gives their names. The handlers store
 * what they receive in public fields, which the test reads after each send.
 */
#include "editor/base/EditorEvents.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>

namespace {
// A panel wired the way the editor's panels are: one static event table
// whose entries name controls by XRC name.
class WiredPanel : public wxPanel
{
public:
    // The base class is default constructed, so no window exists until LoadPanel creates it into
    // this object. The resource with the WiredPanel layout must therefore be loaded before a
    // WiredPanel is made.
    WiredPanel(wxWindow* parent) { wxXmlResource::Get()->LoadPanel(this, parent, wxS("WiredPanel")); }

    // Starts at a value that the test never sends, so a handler that did not run cannot pass for
    // one that did.
    int spinValue = -1;
    wxObject* spinSender = nullptr;
    wxString text;
    wxClientData* clientObject = nullptr;
    int anyIdCount = 0;

private:
    void OnFinishing(wxCommandEvent& event)
    {
        spinValue = event.GetInt();
        spinSender = event.GetEventObject();
    }
    void OnName(wxCommandEvent& event)
    {
        text = event.GetString();
        clientObject = event.GetClientObject();
    }
    void OnAnyRecordPanelChanged(wxCommandEvent&) { ++anyIdCount; }

    // The table is shared by the whole class and matches on event type and id together. XRCID
    // returns the same number for a name whenever it is asked, so entries set up before the XRC
    // file is loaded still match the controls created from it later.
    wxDECLARE_EVENT_TABLE();
};

// clang-format off
wxBEGIN_EVENT_TABLE(WiredPanel, wxPanel)
    EVT_COMMAND(XRCID("Finishing"), EditorSpinChanged, WiredPanel::OnFinishing)
    EVT_COMMAND(XRCID("Name"), EditorTextChanged, WiredPanel::OnName)
    EVT_COMMAND(wxID_ANY, RecordPickerChanged, WiredPanel::OnAnyRecordPanelChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    class Marker : public wxClientData
{
};
}

TEST(EditorEventsTest, EveryEventTypeIsItsOwn)
{
    const wxEventType types[] = { PropertiedObjectDropped, PropertiedListSelected, PropertiedListActivated,
        PropertiedListDelete, LabelClicked, ColourChanged, KitChanged, KitRemoved, DatePanelChanged,
        RecordListSelected, RecordListActivated, RecordListDelete, RecordPickerChanged, ShowRecordRequested,
        RecordListAdded, RecordListRemoved, DoubleSpinChanged, DoubleTextChanged, EditorDateChanged,
        EditorSpinChanged, EditorTextChanged, SpinPanelChanged, SectionSelected, TableRowAdd, TableRowDelete,
        TableRowsDeleted };
    // The set drops duplicates, so two types with the same value would make it smaller than the
    // array. A new event type is covered only once it is added to the array.
    std::set<wxEventType> distinct(std::begin(types), std::end(types));
    EXPECT_EQ(distinct.size(), std::size(types));
    EXPECT_EQ(distinct.count(wxEVT_NULL), 0u);
    EXPECT_EQ(distinct.count(wxEVT_BUTTON), 0u);
}

TEST(EditorEventsTest, AControlsEventClimbsToTheStaticTableEntryOfItsXrcName)
{
    TempFolder data;
    std::ofstream(data / "Wired.xrc") << "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n"
                                         "<object class=\"wxPanel\" name=\"WiredPanel\">\n"
                                         "  <object class=\"wxPanel\" name=\"Inner\">\n"
                                         "    <object class=\"wxSpinCtrl\" name=\"Finishing\"/>\n"
                                         "    <object class=\"wxTextCtrl\" name=\"Name\"/>\n"
                                         "    <object class=\"wxSpinCtrl\" name=\"Passing\"/>\n"
                                         "  </object>\n"
                                         "</object>\n</resource>\n";
    UseFreshXmlResource();
    // The handlers create the controls from the XRC nodes, so they have to be registered before
    // WiredPanel loads its layout.
    wxXmlResource::Get()->InitAllHandlers();
    ASSERT_TRUE(wxXmlResource::Get()->LoadFile(wxFileName(wxString::FromUTF8(data / "Wired.xrc"))));

    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("wired"));
    auto* panel = new WiredPanel(frame);
    auto* finishing = XRCCTRL(*panel, "Finishing", wxSpinCtrl);
    auto* name = XRCCTRL(*panel, "Name", wxTextCtrl);
    auto* passing = XRCCTRL(*panel, "Passing", wxSpinCtrl);
    ASSERT_TRUE(finishing && name && passing);

    // Neither the spin control nor the panel Inner has an entry for this, so the command event
    // climbs two parents to WiredPanel. The handler does not call Skip, which makes the event
    // count as processed and the result true.
    EXPECT_TRUE(SendControlEvent(finishing, EditorSpinChanged, 15));
    EXPECT_EQ(panel->spinValue, 15);
    // The sender stays the control that sent the event, not the window whose table handled it.
    EXPECT_EQ(panel->spinSender, finishing);

    // Another control's event of the same type finds no entry.
    EXPECT_FALSE(SendControlEvent(passing, EditorSpinChanged, 3));
    EXPECT_EQ(panel->spinValue, 15);

    // Lives on the stack, so neither the event nor a handler may take ownership of it and delete
    // it.
    Marker marker;
    EXPECT_TRUE(SendControlEvent(name, EditorTextChanged, wxS("Gr\u00f8nning")));
    EXPECT_EQ(panel->text, wxS("Gr\u00f8nning"));
    // The entry for RecordPickerChanged uses wxID_ANY, so events from two different controls both
    // arrive and the count reaches 2.
    EXPECT_TRUE(SendControlEvent(name, RecordPickerChanged, 0, &marker));
    EXPECT_TRUE(SendControlEvent(passing, RecordPickerChanged, 0, &marker));
    EXPECT_EQ(panel->anyIdCount, 2);

    DestroyTopLevelWindows();
    UseFreshXmlResource();
}
