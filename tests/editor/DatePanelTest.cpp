/*
 * Drives a DatePanel as a user would and checks what it shows and what it reports through
 * DatePanelChanged. The fixture puts the panel next to a plain button, so that a test can move the
 * focus into the picker and out again. Values go in by SetDate, by a date event or by real keys,
 * and a recorder on the parent panel collects the reports. A change by the user must be reported
 * once, a change from code not at all. Focus and key steps need a flush before their effect is
 * checked.
 */
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorDateCtrl.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"
#include "support/ScopedLocale.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

namespace {
// Days count from zero: the 31 days of January plus 9 make index 40 the tenth of February.
const ShortDate kSomeDay(40, 2007); // 10 February 2007

class DatePanelTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_date = new DatePanel(m_panel, wxID_ANY);
        m_elsewhere = new wxButton(m_panel, wxID_ANY, wxS("Elsewhere"));
        m_panel->GetSizer()->Add(m_date, 0, wxALL, 4);
        m_panel->GetSizer()->Add(m_elsewhere);
        m_panel->Layout();
        FlushEvents();
        m_box = dynamic_cast<wxCheckBox*>(m_date->FindWindow(XRCID("EnableDate")));
        m_picker = dynamic_cast<EditorDateCtrl*>(m_date->FindWindow(XRCID("Date")));
        ASSERT_NE(m_box, nullptr);
        ASSERT_NE(m_picker, nullptr);
    }

    // The box clicked by the user: its new state, then its event.
    void ClickBox(bool ticked)
    {
        // SetValue on a check box sends no event, so the command event a real click would cause is
        // sent separately.
        m_box->SetValue(ticked);
        SendCommand(m_box, wxEVT_CHECKBOX, ticked ? 1 : 0);
    }

    // A date picked in the picker's calendar: the picker takes it and
    // announces it.
    void Pick(const ShortDate& date)
    {
        // The qualified call reaches the toolkit's own setter and goes past anything
        // EditorDateCtrl declares under that name. It sends no event, which is why the next lines
        // make one.
        m_picker->wxDatePickerCtrl::SetValue(date.GetDateTime());
        wxDateEvent event(m_picker, date.GetDateTime(), wxEVT_DATE_CHANGED);
        m_picker->GetEventHandler()->ProcessEvent(event);
    }

    void EnterAndLeavePicker()
    {
        m_picker->SetFocus();
        FlushEvents();
        // The picker is a composite window, so the focus may rest on its inner text field instead
        // of the picker itself.
        EXPECT_TRUE(m_picker->HasFocus() || m_picker->IsDescendant(wxWindow::FindFocus()));
        m_elsewhere->SetFocus();
        FlushEvents();
    }

    // A date panel made now, under the locale in force: the picker takes
    // the locale's pattern when it is made.
    DatePanel* AddDatePanel()
    {
        auto* date = new DatePanel(m_panel, wxID_ANY);
        m_panel->GetSizer()->Add(date, 0, wxALL, 4);
        m_panel->Layout();
        FlushEvents();
        return date;
    }

    // The text the user types into: the toolkit's picker on this platform
    // is a combo control.
    static wxTextCtrl* TypedText(DatePanel* date)
    {
        auto* picker = dynamic_cast<EditorDateCtrl*>(date->FindWindow(XRCID("Date")));
        // Without a picker the loop runs over an empty list and the function answers null, as it
        // does when no child is a combo control.
        for (wxWindow* child : picker != nullptr ? picker->GetChildren() : wxWindowList())
            if (auto* combo = dynamic_cast<wxComboCtrl*>(child))
                return combo->GetTextCtrl();
        return nullptr;
    }

    // Real keys over the whole text of date's picker, the focus left in it.
    static void TypeOver(DatePanel* date, wxTextCtrl* text, const char* typed)
    {
        text->SetFocus();
        FlushEvents();
        // The simulator's keys go to whatever window has the focus, so without this check they
        // could land elsewhere. The assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(date->IsDescendant(wxWindow::FindFocus())) << "the focus in the picker";
        // With the whole text selected, the first key replaces the old date instead of being
        // inserted into it.
        text->SelectAll();
        wxUIActionSimulator().Text(typed);
        FlushEvents();
    }

    static ShortDate ReportedDate(const RecordedEvent& event)
    {
        EXPECT_NE(dynamic_cast<DateClientData*>(event.client), nullptr) << "the panel's client data";
        return event.date;
    }

    DatePanel* m_date = nullptr;
    wxButton* m_elsewhere = nullptr;
    wxCheckBox* m_box = nullptr;
    EditorDateCtrl* m_picker = nullptr;
};
}

TEST_F(DatePanelTest, SetDateShowsTheDateAndReportsNothing)
{
    EventRecorder recorder(m_panel, { DatePanelChanged });
    m_date->SetDate(kSomeDay);
    EXPECT_TRUE(m_box->GetValue());
    EXPECT_TRUE(m_picker->IsThisEnabled());
    EXPECT_EQ(m_date->GetDate(), kSomeDay);

    m_date->SetDate(ShortDate::GetNullDate());
    EXPECT_FALSE(m_box->GetValue());
    EXPECT_FALSE(m_picker->IsThisEnabled());
    // The picker still holds a day while the panel has none: 1 January 1900 stands for the null
    // date, and the text is blanked to hide it.
    EXPECT_TRUE(m_picker->GetValue().IsSameDate(wxDateTime(1, wxDateTime::Jan, 1900)));
    EXPECT_TRUE(m_date->GetDate().IsNull());
    EXPECT_EQ(TypedText(m_date)->GetValue(), wxString()) << "01/01/1900 would read as a date held";

    m_date->SetDate(kSomeDay);
    EXPECT_NE(TypedText(m_date)->GetValue(), wxString());
    EnterAndLeavePicker();
    EXPECT_EQ(recorder.Events().size(), 0u);
}

// A pick and a focus loss can both lead to a report; the loss must recognise the picked date as
// already reported.
TEST_F(DatePanelTest, APickedDateIsReportedOnceEvenWhenThePickerThenLosesTheFocus)
{
    m_date->SetDate(kSomeDay);
    EventRecorder recorder(m_panel, { DatePanelChanged });
    // Index 100 in the leap year 2008 is 10 April: January to March take 91 days, and 9 more
    // follow the first of April.
    const ShortDate picked(100, 2008);
    Pick(picked);
    EnterAndLeavePicker();
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].object, m_date);
    EXPECT_EQ(recorder.Events()[0].id, m_date->GetId());
    EXPECT_EQ(ReportedDate(recorder.Events()[0]), picked);
}

TEST_F(DatePanelTest, ADateThePickerTookWithoutAnnouncingIsReportedWhenItLosesTheFocus)
{
    m_date->SetDate(kSomeDay);
    EventRecorder recorder(m_panel, { DatePanelChanged });
    const ShortDate typed(200, 2006);
    m_picker->SetFocus();
    FlushEvents();
    // The value changes here with no date event, so leaving the picker is the one occasion left to
    // report it.
    m_picker->wxDatePickerCtrl::SetValue(typed.GetDateTime());
    m_elsewhere->SetFocus();
    FlushEvents();
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(ReportedDate(recorder.Events()[0]), typed);
    EnterAndLeavePicker();
    EXPECT_EQ(recorder.Events().size(), 1u) << "the same date reported again";
}

TEST_F(DatePanelTest, TheNullDate)
{
    m_date->SetDate(ShortDate::GetNullDate());
    EventRecorder recorder(m_panel, { DatePanelChanged });

    // Ticking an empty panel lets the user pick from the day the picker
    // shows, and reports nothing.
    ClickBox(true);
    EXPECT_TRUE(m_picker->IsThisEnabled());
    EXPECT_NE(TypedText(m_date)->GetValue(), wxString());
    EXPECT_EQ(recorder.Events().size(), 0u);

    // Picking 1 January 1900 is picking the null date.
    Pick(ShortDate(wxDateTime(1, wxDateTime::Jan, 1900)));
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_TRUE(ReportedDate(recorder.Events()[0]).IsNull());
    m_date->SetDate(ReportedDate(recorder.Events()[0]));
    EXPECT_FALSE(m_box->GetValue());
    EXPECT_FALSE(m_picker->IsThisEnabled());

    // Unticking a set date reports the null date and shows no day.
    m_date->SetDate(kSomeDay);
    recorder.Clear();
    ClickBox(false);
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_TRUE(ReportedDate(recorder.Events()[0]).IsNull());
    EXPECT_FALSE(m_picker->IsThisEnabled());
    EXPECT_TRUE(m_date->GetDate().IsNull());
    EXPECT_EQ(TypedText(m_date)->GetValue(), wxString());
}

// Day index 400 lies past the 365 days of 2007, yet it is not the null date, so the box stays
// ticked. Passing through the picker must not report some other day in place of the stored one.
TEST_F(DatePanelTest, AStoredDayOutsideItsYearKeepsTheBoxTicked)
{
    EventRecorder recorder(m_panel, { DatePanelChanged });
    m_date->SetDate(ShortDate(400, 2007));
    EXPECT_TRUE(m_box->GetValue());
    EnterAndLeavePicker();
    EXPECT_EQ(recorder.Events().size(), 0u) << "nothing the user did";
}

TEST_F(DatePanelTest, AResourceNodeMakesADatePanel)
{
    ASSERT_TRUE(LoadResourceText(wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="DateTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="DatePanel" name="BirthDate"/>
      </object>
    </object>
  </object>
</resource>)")));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("DateTestPanel"));
    ASSERT_NE(panel, nullptr);
    auto* date = dynamic_cast<DatePanel*>(panel->FindWindow(XRCID("BirthDate")));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->GetName(), wxS("BirthDate"));
    EXPECT_TRUE(date->HasFlag(wxTAB_TRAVERSAL));
    date->SetDate(kSomeDay);
    EXPECT_EQ(date->GetDate(), kSomeDay);
}

// A panel's resource may name its date "Date", the name of the picker
// inside: the date panel still finds its picker, shows and reports dates.
TEST_F(DatePanelTest, APanelNamedAsItsPickerStillWorks)
{
    auto* named = new DatePanel(m_panel, XRCID("Date"));
    m_panel->GetSizer()->Add(named);
    named->SetDate(kSomeDay);
    EXPECT_EQ(named->GetDate(), kSomeDay);
    EditorDateCtrl* picker = nullptr;
    // FindWindow starts with the window it is called on, so a search by this id would give the
    // panel itself. Walking the children finds the picker by type.
    for (wxWindow* child : named->GetChildren())
        if (auto* found = dynamic_cast<EditorDateCtrl*>(child))
            picker = found;
    ASSERT_NE(picker, nullptr);
    EventRecorder recorder(m_panel, { DatePanelChanged });
    // 11 February 2007, the day after the one set, so the pick is a real change. Pick cannot serve
    // here because it acts on the fixture's own picker.
    const ShortDate later(41, 2007);
    picker->wxDatePickerCtrl::SetValue(later.GetDateTime());
    wxDateEvent event(picker, later.GetDateTime(), wxEVT_DATE_CHANGED);
    picker->GetEventHandler()->ProcessEvent(event);
    ASSERT_EQ(recorder.Count(DatePanelChanged), 1u);
    EXPECT_EQ(ReportedDate(recorder.Events()[0]), later);
}

// A date typed key by key is the date reported, once, when the picker
// loses the focus: never one its first keys make ("03/02/2" is the year 2),
// in the locale's order, and shown with the whole year. Czech puts the day
// first and writes "%-d.%-m.%Y", which the toolkit's own reader does not
// follow.
TEST_F(DatePanelTest, ATypedDateIsReportedOnceAsTypedInTheLocalesOrder)
{
    struct Case
    {
        std::string locale;
        const char* typed;
        const char* shown;
    };
    // Index 60 of 2009 is 2 March: January and February take 59 days, indexes 0 to 58, so 59 is
    // the first of March.
    const ShortDate second_of_march(60, 2009);
    // Both texts mean the same day, month first in the C locale and day first in Czech, so one
    // expected date serves both. Read day first, the C text would give 3 February.
    const std::vector<Case> cases = {
        {"C", "03/02/2009", "03/02/2009"},
        {"cs_CZ.UTF-8", "2.3.2009", "2.3.2009"},
    };
    std::string missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale + " " + c.typed);
        // The locale comes into force before AddDatePanel and lasts to the end of the iteration,
        // so the panel lives wholly under it.
        ScopedLocale locale(c.locale);
        if (!locale.IsActive()) {
            missing += " " + c.locale;
            continue;
        }
        DatePanel* date = AddDatePanel();
        date->SetDate(kSomeDay);
        wxTextCtrl* text = TypedText(date);
        ASSERT_NE(text, nullptr);
        EventRecorder recorder(m_panel, { DatePanelChanged });
        TypeOver(date, text, c.typed);
        EXPECT_EQ(text->GetValue(), wxString::FromUTF8(c.typed)) << "the keys reached the picker";
        EXPECT_EQ(recorder.Events().size(), 0u) << "nothing while typing";
        // GetDate keeps the old date while the text already shows the new one; leaving the picker
        // is what takes the text over.
        EXPECT_EQ(date->GetDate(), kSomeDay);

        m_elsewhere->SetFocus();
        FlushEvents();
        ASSERT_EQ(recorder.Events().size(), 1u);
        EXPECT_EQ(recorder.Events()[0].object, date);
        EXPECT_EQ(ReportedDate(recorder.Events()[0]), second_of_march);
        EXPECT_EQ(date->GetDate(), second_of_march);
        EXPECT_EQ(text->GetValue(), wxString::FromUTF8(c.shown));
        TakeScreenshotIfAsked(wxS("date-typed-") + wxString::FromUTF8(c.locale.c_str()));
        date->Destroy();
        FlushEvents();
    }
    if (!missing.empty())
        GTEST_SKIP() << "locales that could not be built:" << missing;
}

TEST_F(DatePanelTest, TypedTextThatIsNoDateGivesWayToTheLastDate)
{
    m_date->SetDate(kSomeDay);
    wxTextCtrl* text = TypedText(m_date);
    ASSERT_NE(text, nullptr);
    const wxString shown = text->GetValue();
    EXPECT_EQ(shown, wxS("02/10/2007"));
    EventRecorder recorder(m_panel, { DatePanelChanged });
    // The first text has no year, the second names 30 February and the third a month 13. The last
    // one must not be reread as 13 February by swapping day and month.
    for (const char* typed : { "03/02/", "02/30/2009", "13/02/2009" }) {
        SCOPED_TRACE(typed);
        TypeOver(m_date, text, typed);
        m_elsewhere->SetFocus();
        FlushEvents();
        EXPECT_EQ(text->GetValue(), shown);
        EXPECT_EQ(m_date->GetDate(), kSomeDay);
    }
    EXPECT_EQ(recorder.Events().size(), 0u);
}
