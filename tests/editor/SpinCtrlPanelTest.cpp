/*
 * Checks a panel that pairs a tick box with a spin control, so that a number can also be "not
 * set", which is held as a special invalid value. The fixture loads two such panels from XRC text,
 * one with default properties and one with its own invalid value and range, and a button that
 * serves to take the focus away. The tests change the panels from code, through the box or by
 * typing, and record the events that arrive at the parent panel. Typed numbers are reported once
 * the focus leaves the spin control, so focus changes are followed by a flush of the event queue.
 */
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

namespace {
// Plain gives no properties and so shows the defaults. The invalid value of Years, 0, lies outside
// 1850 to 2007, where a control that clamps to its range could not hold it.
const wxString kResource = wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="SpinTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="SpinCtrlPanel" name="Plain"/>
      </object>
      <object class="sizeritem">
        <object class="SpinCtrlPanel" name="Years">
          <invalid>0</invalid>
          <min>1850</min>
          <max>2007</max>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxButton" name="Elsewhere">
          <label>Elsewhere</label>
        </object>
      </object>
    </object>
  </object>
</resource>)");

class SpinCtrlPanelTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // Must come first, since the lines below load into m_panel and use its sizer.
        ControlFixture::SetUp();
        ASSERT_TRUE(LoadResourceText(kResource));
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("SpinTestPanel"));
        ASSERT_NE(panel, nullptr);
        // Loading makes the panel a child of m_panel but does not put it in the sizer; without
        // this it would not be laid out.
        m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        m_panel->Layout();
        FlushEvents();
        m_plain = dynamic_cast<SpinCtrlPanel*>(panel->FindWindow(XRCID("Plain")));
        m_years = dynamic_cast<SpinCtrlPanel*>(panel->FindWindow(XRCID("Years")));
        m_elsewhere = panel->FindWindow(XRCID("Elsewhere"));
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use these pointers unchecked.
        ASSERT_NE(m_plain, nullptr);
        ASSERT_NE(m_years, nullptr);
        ASSERT_NE(m_elsewhere, nullptr);
    }

    static wxCheckBox* Box(SpinCtrlPanel* panel)
    {
        return dynamic_cast<wxCheckBox*>(panel->FindWindow(XRCID("Enable")));
    }

    static void ClickBox(SpinCtrlPanel* panel, bool ticked)
    {
        // SetValue on a wxCheckBox sends no event, so the click is sent by hand afterwards, when a
        // handler that reads the box already sees the new state.
        Box(panel)->SetValue(ticked);
        SendCommand(Box(panel), wxEVT_CHECKBOX, ticked ? 1 : 0);
    }

    void EnterAndLeave(wxWindow* control, const char* typed = nullptr)
    {
        // Simulated typing goes to whichever control has the focus, so the focus change must be
        // processed before any text is sent. Without text this is a plain visit that changes
        // nothing.
        control->SetFocus();
        FlushEvents();
        if (typed != nullptr) {
            wxUIActionSimulator().Text(typed);
            FlushEvents();
        }
        m_elsewhere->SetFocus();
        FlushEvents();
    }

    SpinCtrlPanel* m_plain = nullptr;
    SpinCtrlPanel* m_years = nullptr;
    wxWindow* m_elsewhere = nullptr;
};
}

TEST_F(SpinCtrlPanelTest, ResourcePropertiesGiveTheInvalidValueAndTheRange)
{
    EXPECT_EQ(m_plain->GetInvalidValue(), -1);
    EXPECT_EQ(m_plain->GetMin(), 0);
    EXPECT_EQ(m_plain->GetMax(), 100);
    EXPECT_EQ(m_years->GetInvalidValue(), 0);
    EXPECT_EQ(m_years->GetMin(), 1850);
    EXPECT_EQ(m_years->GetMax(), 2007);

    // Moving one bound must keep the other: the range goes from 0..100 to 5..100, then to 5..50.
    m_plain->SetMin(5);
    m_plain->SetValue(7);
    EXPECT_EQ(m_plain->GetSpinCtrl()->GetMin(), 5);
    EXPECT_EQ(m_plain->GetSpinCtrl()->GetMax(), 100);
    m_plain->SetMax(50);
    EXPECT_EQ(m_plain->GetSpinCtrl()->GetMin(), 5);
    EXPECT_EQ(m_plain->GetSpinCtrl()->GetMax(), 50);
}

TEST_F(SpinCtrlPanelTest, ValuesSetFromCodeAreShownAsTheyAreAndNeverWrittenBack)
{
    struct Case
    {
        bool years;
        int value;
        bool set;
    };
    const Case cases[] = {
        { false, -1, false },
        { false, 0, true },
        { false, 100, true },
        { false, 150, true }, // above the range
        { false, -7, true }, // below it
        { true, 0, false }, // not set, far below 1850
        { true, 1990, true },
        { true, 1066, true },
    };
    // Listens for the inner spin control's own event as well as the panel's, so the final count of
    // 0 covers both.
    EventRecorder recorder(m_panel, { SpinPanelChanged, EditorSpinChanged });
    for (const Case& c : cases) {
        SpinCtrlPanel* panel = c.years ? m_years : m_plain;
        SCOPED_TRACE(testing::Message() << panel->GetName() << " " << c.value);
        panel->SetValue(c.value);
        // The box is ticked unless the value equals the panel's own invalid value: 0 counts as set
        // for Plain, whose invalid value is -1, but not for Years.
        EXPECT_EQ(Box(panel)->GetValue(), c.set);
        EXPECT_EQ(panel->GetSpinCtrl()->IsThisEnabled(), c.set);
        if (c.set)
            EXPECT_EQ(panel->GetSpinCtrl()->GetValue(), c.value) << "the spin control shows the value as stored";
        else
            EXPECT_EQ(panel->GetSpinCtrl()->GetTextValue(), wxString()) << "the invalid value is no number";
        EXPECT_EQ(panel->GetValue(), c.value);
        // A disabled control cannot take the focus, so only set values are visited. Leaving must
        // not clamp: 150 stays 150 although the range ends at 100.
        if (c.set)
            EnterAndLeave(panel->GetSpinCtrl());
        EXPECT_EQ(panel->GetValue(), c.value);
    }
    EXPECT_EQ(recorder.Events().size(), 0u);
}

TEST_F(SpinCtrlPanelTest, TheBoxKeepsTheNotSetStateThatTheSpinControlCannotHold)
{
    m_years->SetValue(1990);
    EventRecorder recorder(m_panel, { SpinPanelChanged });

    ClickBox(m_years, false);
    ASSERT_EQ(recorder.Events().size(), 1u);
    // Unticking reports at once, with the invalid value as the number.
    EXPECT_EQ(recorder.Events()[0].intValue, 0);
    EXPECT_EQ(recorder.Events()[0].object, m_years);
    EXPECT_EQ(m_years->GetValue(), 0) << "not the minimum the spin control would clamp 0 to";
    EXPECT_FALSE(m_years->GetSpinCtrl()->IsThisEnabled());

    // Ticking sends nothing; the number offered is reported when the user
    // leaves the spin control, even unchanged.
    ClickBox(m_years, true);
    EXPECT_EQ(recorder.Events().size(), 1u);
    EXPECT_TRUE(m_years->GetSpinCtrl()->IsThisEnabled());
    // The earlier 1990 is not brought back; ticking again offers the minimum.
    EXPECT_EQ(m_years->GetValue(), 1850);
    EXPECT_EQ(m_years->GetSpinCtrl()->GetTextValue(), wxS("1850"));
    EnterAndLeave(m_years->GetSpinCtrl());
    ASSERT_EQ(recorder.Events().size(), 2u);
    EXPECT_EQ(recorder.Events()[1].intValue, 1850);
}

TEST_F(SpinCtrlPanelTest, ASpinChangeIsReportedWithTheNewNumber)
{
    m_plain->SetValue(150);
    EventRecorder recorder(m_panel, { SpinPanelChanged });
    // The typed text must replace the shown 150, not join it: the result is 42, not 15042.
    EnterAndLeave(m_plain->GetSpinCtrl(), "42");
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].intValue, 42);
    // The event carries the id of the panel, not that of the spin control inside it.
    EXPECT_EQ(recorder.Events()[0].id, m_plain->GetId());
    EXPECT_EQ(m_plain->GetValue(), 42);
}
