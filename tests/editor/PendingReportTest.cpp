// A value typed into a control that reports late reaches its owner before
// the program handles any other input: the toolkit reports the focus loss
// only after the click that caused it, and the click's handler (another
// row of a list) shows other values first. Typing and clicks are real
// input on the virtual screen; the delay timer is stopped by the test, as
// if the click came before it ran out.
#include "editor/base/EditorEvents.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorDateCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/PendingReport.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"
#include "support/ScopedLocale.h"

#include <wx/button.h>
#include <wx/combo.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class PendingReportTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        // The picker takes the locale's date pattern when it is made.
        m_locale.emplace("C");
        m_list = new wxListCtrl(m_panel, wxID_ANY, wxDefaultPosition, wxSize(200, 90), wxLC_REPORT | wxLC_SINGLE_SEL);
        m_list->InsertColumn(0, wxS("Row"));
        m_list->InsertItem(0, wxS("first"));
        m_list->InsertItem(1, wxS("second"));
        m_button = new wxButton(m_panel, wxID_ANY, wxS("Elsewhere"));
        m_spin = new EditorSpinCtrl(
            m_panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 5);
        m_text = new EditorTextCtrl;
        ASSERT_TRUE(m_text->Create(m_panel, wxID_ANY, wxString()));
        m_text->ChangeValue(wxS("shown"));
        m_date = new DatePanel(m_panel, wxID_ANY);
        m_date->SetDate(ShortDate(40, 2007));
        for (wxWindow* window : { static_cast<wxWindow*>(m_list), static_cast<wxWindow*>(m_button),
                 static_cast<wxWindow*>(m_spin), static_cast<wxWindow*>(m_text), static_cast<wxWindow*>(m_date) })
            m_panel->GetSizer()->Add(window, 0, wxALL, 4);
        m_panel->Layout();
        m_frame->Raise();
        FlushEvents();

        m_panel->Bind(EditorSpinChanged, [this](wxCommandEvent& event) { Log("reported", event); });
        m_panel->Bind(EditorTextChanged, [this](wxCommandEvent& event) { Log("reported", event); });
        m_panel->Bind(DatePanelChanged, [this](wxCommandEvent& event) { Log("reported", event); });
        m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { Log("selected", event); });
        m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { Log("pressed", event); });
        m_frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { Log("menu", event); });
    }

    void Log(const char* what, wxEvent& event)
    {
        m_log.emplace_back(what);
        event.Skip();
    }

    // Real keys over the whole text of the control, the focus left in it,
    // and no late report yet.
    void TypeInto(wxWindow* control, wxWindow* focus, const std::string& typed)
    {
        focus->SetFocus();
        FlushEvents();
        ASSERT_TRUE(control->IsDescendant(wxWindow::FindFocus()) || wxWindow::FindFocus() == control);
        if (auto* text = dynamic_cast<wxTextEntry*>(focus))
            text->SelectAll();
        wxUIActionSimulator().Text(typed.c_str());
        FlushEvents();
        m_spin->GetReportTimer().Stop();
        m_text->GetReportTimer().Stop();
        ASSERT_TRUE(PendingReport::AnyWaiting()) << "the typed value waits";
        ASSERT_TRUE(m_log.empty()) << "nothing reported while typing";
    }

    wxTextCtrl* DateText() const
    {
        for (wxWindow* child : m_date->GetChildren())
            if (auto* picker = dynamic_cast<EditorDateCtrl*>(child))
                for (wxWindow* inner : picker->GetChildren())
                    if (auto* combo = dynamic_cast<wxComboCtrl*>(inner))
                        return combo->GetTextCtrl();
        return nullptr;
    }

    void ClickOn(const wxWindow* window, wxPoint at)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(window->ClientToScreen(at));
        FlushEvents();
        mouse.MouseClick();
        FlushEvents();
    }

    wxListCtrl* m_list = nullptr;
    wxButton* m_button = nullptr;
    EditorSpinCtrl* m_spin = nullptr;
    EditorTextCtrl* m_text = nullptr;
    DatePanel* m_date = nullptr;
    std::vector<std::string> m_log;
    std::optional<ScopedLocale> m_locale;
};

} // namespace

// Each control, left by each kind of input: the value is reported first,
// once, and the input is then handled as ever.
TEST_F(PendingReportTest, ATypedValueIsReportedBeforeTheInputThatLeavesIt)
{
    // Each edit types another value: a value typed again is no change.
    struct Control
    {
        const char* name;
        std::function<void(int)> type;
    };
    struct Leave
    {
        const char* name;
        std::function<void()> act;
        const char* handled;
    };
    const Control controls[] = {
        { "spin", [this](int edit) { TypeInto(m_spin, m_spin, std::to_string(40 + edit)); } },
        { "text", [this](int edit) { TypeInto(m_text, m_text, "typed " + std::to_string(edit)); } },
        { "date",
            [this](int edit) { TypeInto(m_date, DateText(), "03/0" + std::to_string(edit + 1) + "/2009"); } },
    };
    const Leave leaves[] = {
        { "a click on another row", [this] {
             wxRect row;
             m_list->GetItemRect(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == 1 ? 0 : 1, row);
             ClickOn(m_list, wxPoint(row.x + 20, row.y + row.height / 2));
         }, "selected" },
        { "a click on a button", [this] { ClickOn(m_button, wxPoint(10, 10)); }, "pressed" },
        { "a menu command", [this] {
             wxCommandEvent command(wxEVT_MENU, wxID_SAVE);
             m_frame->GetEventHandler()->ProcessEvent(command);
         }, "menu" },
    };
    for (const Control& control : controls) {
        int edit = 0;
        for (const Leave& leave : leaves) {
            SCOPED_TRACE(std::string(control.name) + " left by " + leave.name);
            m_log.clear();
            control.type(++edit);
            leave.act();
            // The toolkit's own focus loss comes after, and finds nothing new.
            m_panel->SetFocus();
            FlushEvents();
            EXPECT_EQ(m_log, (std::vector<std::string> { "reported", leave.handled }));
            EXPECT_FALSE(PendingReport::AnyWaiting());
        }
    }
}

// The control's own keys and clicks go on with the value; a shortcut, a
// window closing or a value set from code is another matter.
TEST_F(PendingReportTest, TheControlsOwnInputKeepsTheValueWaiting)
{
    TypeInto(m_text, m_text, "ab");
    wxUIActionSimulator input;
    input.Char(WXK_LEFT);
    FlushEvents();
    ClickOn(m_text, wxPoint(3, m_text->GetClientSize().y / 2));
    EXPECT_TRUE(PendingReport::AnyWaiting());
    EXPECT_TRUE(m_log.empty());

    input.Char('c', wxMOD_CONTROL);
    FlushEvents();
    EXPECT_FALSE(PendingReport::AnyWaiting()) << "Ctrl and a key may be a shortcut";
    EXPECT_EQ(m_log, (std::vector<std::string> { "reported" }));

    m_log.clear();
    TypeInto(m_spin, m_spin, "17");
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, m_frame->GetId());
    close.SetCanVeto(true);
    m_frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    m_frame->GetEventHandler()->ProcessEvent(close);
    EXPECT_EQ(m_log, (std::vector<std::string> { "reported" })) << "closing the window";

    m_log.clear();
    TypeInto(m_spin, m_spin, "18");
    m_spin->SetValue(3);
    EXPECT_FALSE(PendingReport::AnyWaiting()) << "a value set from code replaces the typed one";
    ClickOn(m_button, wxPoint(10, 10));
    EXPECT_EQ(m_log, (std::vector<std::string> { "pressed" }));
}
