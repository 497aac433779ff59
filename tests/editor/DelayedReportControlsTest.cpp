// The spin and text controls that report typed values late: one report per
// edit, after the pause or on leaving, and none for values set from code.
// Typing and focus changes go through the toolkit on the virtual screen;
// the delay timer is fired by the test instead of waited for.
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

namespace {
enum class Action {
    Enter, // the control takes the focus
    Type, // text typed on the keyboard
    Key, // one key pressed (its code in value)
    SetValue, // text or number set from code
    SetRange, // spin control only: range 0 to value, from code
    FireTimer, // the delay timer fires, when it runs
    Leave, // the focus moves to another control
};

// Which of text and value counts depends on the action; the other stays empty or zero.
struct Step
{
    Action action;
    std::string text;
    int value = 0;
};

// A run of steps on a new control and the reports it must cause, in order; an empty list means
// that silence is expected.
struct Scenario
{
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> reports;
};

Step Enter()
{
    return { Action::Enter, "", 0 };
}
Step Type(const char* text)
{
    return { Action::Type, text, 0 };
}
Step Key(int code)
{
    return { Action::Key, "", code };
}
// SetText and SetNumber make the same action; SetFromCode reads the half that suits the control,
// so each belongs in scenarios for its own kind of control.
Step SetText(const char* text)
{
    return { Action::SetValue, text, 0 };
}
Step SetNumber(int value)
{
    return { Action::SetValue, "", value };
}
Step SetRange(int maximum)
{
    return { Action::SetRange, "", maximum };
}
Step FireTimer()
{
    return { Action::FireTimer, "", 0 };
}
Step Leave()
{
    return { Action::Leave, "", 0 };
}

// Runs scenarios as scripts: a test places a control, Run plays the steps and hands back what was
// reported, and the test compares the two lists.
class DelayedReportTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_elsewhere = new wxButton(m_panel, wxID_ANY, wxS("Elsewhere"));
        m_panel->GetSizer()->Add(m_elsewhere);
    }

    void Place(wxWindow* control)
    {
        m_panel->GetSizer()->Add(control, 0, wxALL, 4);
        m_panel->Layout();
        FlushEvents();
    }

    // Runs the steps on control and answers the reported values as text.
    template <typename Control>
    std::vector<std::string> Run(Control* control, wxEventType reported, const std::vector<Step>& steps)
    {
        // The recorder lives as long as this call, so reports from creating and placing the
        // control are not counted, nor those after the last step.
        EventRecorder recorder(m_panel, { reported });
        wxUIActionSimulator keyboard;
        for (const Step& step : steps) {
            switch (step.action) {
            case Action::Enter:
                control->SetFocus();
                FlushEvents();
                EXPECT_TRUE(control->HasFocus()) << "the control did not take the focus";
                break;
            case Action::Type:
                keyboard.Text(step.text.c_str());
                FlushEvents();
                break;
            case Action::Key:
                keyboard.Char(step.value);
                FlushEvents();
                break;
            case Action::SetValue:
                SetFromCode(control, step);
                FlushEvents();
                break;
            case Action::SetRange:
                // The branch is settled at compile time, so the template also builds for a control
                // without SetRange; there the step does nothing but flush.
                if constexpr (std::is_same_v<Control, EditorSpinCtrl>)
                    control->SetRange(0, step.value);
                FlushEvents();
                break;
            case Action::FireTimer:
                // Notify runs the timer's handler at once, with no wait. A stopped timer is left
                // alone, since it would not fire for a user either. If it still runs after the
                // focus has left, firing it must not add a second report.
                if (control->GetReportTimer().IsRunning())
                    control->GetReportTimer().Notify();
                FlushEvents();
                break;
            case Action::Leave:
                m_elsewhere->SetFocus();
                FlushEvents();
                EXPECT_FALSE(control->HasFocus());
                break;
            }
        }
        std::vector<std::string> values;
        for (const RecordedEvent& event : recorder.Events()) {
            // A report must name the control itself as its sender, not a window inside it or the
            // panel around it.
            EXPECT_EQ(event.id, control->GetId());
            EXPECT_EQ(event.object, control);
            values.push_back(reported == EditorSpinChanged ? std::to_string(event.intValue)
                                                           : std::string(event.text.utf8_str()));
        }
        return values;
    }

    static void SetFromCode(EditorTextCtrl* control, const Step& step)
    {
        control->SetValue(wxString::FromUTF8(step.text.c_str()));
    }
    static void SetFromCode(EditorSpinCtrl* control, const Step& step) { control->SetValue(step.value); }

    wxButton* m_elsewhere = nullptr;
};
}

TEST_F(DelayedReportTest, TextControlReportsEachEditOnce)
{
    // A pause and a focus loss each end an edit, and whichever comes first sends the report. The
    // text must differ from the last one known: an "a" typed and erased again leaves the empty
    // start, so nothing is sent. Text from code replaces a waiting edit, and "ab" is then never
    // reported.
    const Scenario scenarios[] = {
        { "typing then a pause", { Enter(), Type("abc"), FireTimer(), Leave() }, { "abc" } },
        { "typing then leaving before the pause", { Enter(), Type("abc"), Leave(), FireTimer() }, { "abc" } },
        { "two edits", { Enter(), Type("ab"), FireTimer(), Type("c"), Leave() }, { "ab", "abc" } },
        { "text set from code", { SetText("from the record"), Enter(), Leave(), FireTimer() }, {} },
        { "set from code while a report waits",
            { Enter(), Type("ab"), SetText("shown"), FireTimer(), Leave() }, {} },
        { "leaving without an edit", { Enter(), Leave(), Enter(), Leave() }, {} },
        { "typing back to the text shown", { Enter(), Type("a"), Key(WXK_BACK), FireTimer(), Leave() }, {} },
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        auto* control = new EditorTextCtrl;
        ASSERT_TRUE(control->Create(m_panel, wxID_ANY, wxString()));
        control->ChangeValue(wxString());
        Place(control);
        EXPECT_EQ(Run(control, EditorTextChanged, scenario.steps), scenario.reports);
        // No script may leave the timer running, or a late report could follow.
        EXPECT_FALSE(control->GetReportTimer().IsRunning());
        control->Destroy();
    }
}

// Typing waits for the pause, but the up arrow reports 6 at once and the later focus loss adds
// nothing.
TEST_F(DelayedReportTest, SpinControlReportsEachEditOnceWithinItsRange)
{
    // The control starts at 5 in the range 0 to 100. Keys after Enter replace the shown number:
    // typing 5 gives 5 again and no report, while appending would make 55. 500 is cut to 100, and
    // a range of 0 to 3 turns 5 into 3 in silence.
    const Scenario scenarios[] = {
        { "typing then a pause", { Enter(), Type("42"), FireTimer(), Leave() }, { "42" } },
        { "typing then leaving before the pause", { Enter(), Type("42"), Leave(), FireTimer() }, { "42" } },
        { "a value above the maximum", { Enter(), Type("500"), FireTimer(), Leave() }, { "100" } },
        { "an arrow reports at once", { Enter(), Key(WXK_UP), Leave(), FireTimer() }, { "6" } },
        { "value set from code", { SetNumber(77), Enter(), Leave() }, {} },
        { "set from code while a report waits", { Enter(), Type("42"), SetNumber(9), FireTimer(), Leave() },
            {} },
        { "a range from code clamps silently", { SetRange(3), Enter(), Leave(), FireTimer() }, {} },
        { "leaving without an edit", { Enter(), Leave(), Enter(), Leave() }, {} },
        { "typing the value shown", { Enter(), Type("5"), FireTimer(), Leave() }, {} },
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        auto* control = new EditorSpinCtrl(
            m_panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 5);
        Place(control);
        EXPECT_EQ(Run(control, EditorSpinChanged, scenario.steps), scenario.reports);
        EXPECT_FALSE(control->GetReportTimer().IsRunning());
        control->Destroy();
    }
}

TEST_F(DelayedReportTest, TypingStartsA400MillisecondOneShotTimerAndShowsTheLimitedValue)
{
    auto* control = new EditorSpinCtrl(
        m_panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 5);
    Place(control);
    control->SetFocus();
    FlushEvents();
    wxUIActionSimulator().Text("500");
    FlushEvents();
    // The timer is examined before it fires. It is one-shot, so a pause gives one report and not
    // one every 400 milliseconds.
    const wxTimer& timer = control->GetReportTimer();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_TRUE(timer.IsOneShot());
    EXPECT_EQ(timer.GetInterval(), 400);
    // Ends the pause by hand; afterwards the typed 500 has to be gone from the text as well as
    // from the number.
    control->GetReportTimer().Notify();
    EXPECT_EQ(control->GetValue(), 100);
    EXPECT_EQ(control->GetTextValue(), wxS("100"));
}

TEST_F(DelayedReportTest, ControlsMadeByAResourceReportNothingUntilTheUserEdits)
{
    ASSERT_TRUE(LoadResourceText(wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="DelayedTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxSpinCtrl" name="Number" subclass="EditorSpinCtrl">
          <min>0</min><max>50</max><value>12</value>
        </object>
      </object>
      <object class="sizeritem">
        <object class="wxTextCtrl" name="Text" subclass="EditorTextCtrl">
          <value>resource text</value>
        </object>
      </object>
    </object>
  </object>
</resource>)")));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("DelayedTestPanel"));
    ASSERT_NE(panel, nullptr);
    Place(panel);
    // The casts succeed only if the loader made the classes named in the subclass attributes and
    // not the plain toolkit controls.
    auto* spin = dynamic_cast<EditorSpinCtrl*>(panel->FindWindow(XRCID("Number")));
    auto* text = dynamic_cast<EditorTextCtrl*>(panel->FindWindow(XRCID("Text")));
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(text, nullptr);

    // The number 12 and the text came from the resource, so a visit without typing has nothing to
    // report.
    EXPECT_EQ(Run(spin, EditorSpinChanged, { Enter(), Leave() }), std::vector<std::string> {});
    EXPECT_EQ(Run(text, EditorTextChanged, { Enter(), Leave() }), std::vector<std::string> {});
    // The same controls are used again after the silent visit. Typing replaces the old 12; added
    // to it, 30 would give a number above 50 and be cut to that maximum.
    EXPECT_EQ(
        Run(spin, EditorSpinChanged, { Enter(), Type("30"), Leave() }), std::vector<std::string> { "30" });
    EXPECT_EQ(
        Run(text, EditorTextChanged, { Enter(), Type("new"), Leave() }), std::vector<std::string> { "new" });
}
