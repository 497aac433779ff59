/*
 * Checks decimal numbers from text to value and back, first through ParseDecimal and FormatDecimal
 * alone, then through spin controls loaded from a resource. In the control tests a value enters by
 * code, by keys, by pasted text, by the wheel or by the spin button; the tests then compare the
 * number held, the raw text shown and the reports recorded on the parent panel. Changes from code
 * must stay silent, while typed ones are reported as they happen and kept within the range, an
 * emptied field being the exception.
 */
#include "editor/base/EditorEvents.h"
#include "editor/controls/DecimalText.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/DoubleTextCtrl.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Covers a control with no limits given, one with a readable range, and one whose limits are not
// plain decimals: nan and 1e3 must leave the default range alone.
const wxString kResource = wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="DecimalTestPanel">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="DoubleSpinCtrl" name="Plain"/>
      </object>
      <object class="sizeritem">
        <object class="DoubleSpinCtrl" name="Latitude">
          <MinimumValue>-90.5</MinimumValue>
          <MaximumValue>90</MaximumValue>
        </object>
      </object>
      <object class="sizeritem">
        <object class="DoubleSpinCtrl" name="Unreadable">
          <MinimumValue>nan</MinimumValue>
          <MaximumValue>1e3</MaximumValue>
        </object>
      </object>
    </object>
  </object>
</resource>)");

class DecimalControlsTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        ASSERT_TRUE(LoadResourceText(kResource));
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(m_panel, wxS("DecimalTestPanel"));
        ASSERT_NE(panel, nullptr);
        m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        m_panel->Layout();
        FlushEvents();
        m_plain = dynamic_cast<DoubleSpinCtrl*>(panel->FindWindow(XRCID("Plain")));
        m_latitude = dynamic_cast<DoubleSpinCtrl*>(panel->FindWindow(XRCID("Latitude")));
        m_unreadable = dynamic_cast<DoubleSpinCtrl*>(panel->FindWindow(XRCID("Unreadable")));
        ASSERT_NE(m_plain, nullptr);
        ASSERT_NE(m_latitude, nullptr);
        ASSERT_NE(m_unreadable, nullptr);
        ASSERT_NE(m_plain->GetTextCtrl(), nullptr);
    }

    // Puts the caret after the text of the plain control's field, with the
    // focus there, so typing appends.
    DoubleTextCtrl* FocusPlainText(double value)
    {
        m_plain->SetValue(value);
        DoubleTextCtrl* text = m_plain->GetTextCtrl();
        text->SetFocus();
        FlushEvents();
        // The caret moves after the flush, so that handling of the focus change cannot move it
        // again.
        text->SetInsertionPointEnd();
        return text;
    }

    static std::vector<std::string> Texts(const EventRecorder& recorder)
    {
        std::vector<std::string> texts;
        for (const RecordedEvent& event : recorder.Events())
            texts.push_back(std::string(event.text.utf8_str()));
        return texts;
    }

    DoubleSpinCtrl* m_plain = nullptr;
    DoubleSpinCtrl* m_latitude = nullptr;
    DoubleSpinCtrl* m_unreadable = nullptr;
};
}

TEST(DecimalTextTest, ReadsOnlyPlainDecimalNumbers)
{
    const struct
    {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        { "5", true, 5.0 },
        { "-0.25", true, -0.25 },
        { "5.", true, 5.0 },
        { ".5", true, 0.5 },
        { "-0", true, 0.0 },
        { "", false, 0 },
        { "-", false, 0 },
        { ".", false, 0 },
        { "-.", false, 0 },
        { "1.2.3", false, 0 },
        { "nan", false, 0 },
        { "inf", false, 0 },
        { "-inf", false, 0 },
        { "infinity", false, 0 },
        { "1e5", false, 0 },
        { " 5", false, 0 },
        { "5 ", false, 0 },
        { "+5", false, 0 },
        { "0x10", false, 0 },
        { "2,5", false, 0 },
        { "1--2", false, 0 },
    };
    for (const auto& c : cases) {
        // No case has the value -123, so it shows whether a failed parse left the output
        // untouched.
        double value = -123.0;
        EXPECT_EQ(ParseDecimal(wxString::FromUTF8(c.text), value), c.number) << c.text;
        EXPECT_EQ(value, c.number ? c.value : -123.0) << c.text;
        if (c.number) {
            // Negative zero compares equal to zero, so the comparison above would let it through;
            // the sign bit tells the two apart.
            EXPECT_FALSE(c.value == 0.0 && std::signbit(value)) << c.text;
        }
    }
    double value = -123.0;
    // 400 nines are close to 1e400, past the largest double of about 1.8e308. The syntax is fine,
    // so the refusal must come from the overflow.
    EXPECT_FALSE(ParseDecimal(wxString(wxS('9'), 400), value)) << "a number no double holds";
    EXPECT_EQ(value, -123.0);
}

TEST(DecimalTextTest, ShowsFiveDecimalsWithAPoint)
{
    EXPECT_EQ(FormatDecimal(2.5), wxS("2.50000"));
    EXPECT_EQ(FormatDecimal(1.0 / 3.0), wxS("0.33333"));
    EXPECT_EQ(FormatDecimal(-1.5), wxS("-1.50000"));
    // Rounded to five decimals this is zero, and plain printf formatting would write it as
    // -0.00000; the sign must go.
    EXPECT_EQ(FormatDecimal(-0.000001), wxS("0.00000"));
}

TEST(DecimalTextTest, IgnoresTheProcessLocale)
{
    // A locale whose decimal separator is a comma, built for the test.
    TempFolder folder;
    // localedef writes the compiled locale to this path, and LOCPATH tells glibc in which folder
    // to look for it by name.
    const wxString target = wxString::FromUTF8(folder.Path()) + wxS("/de_DE.UTF-8");
    wxArrayString output;
    wxArrayString errors;
    if (wxExecute(wxS("localedef -i de_DE -f UTF-8 \"") + target + wxS("\""), output, errors, wxEXEC_SYNC)
        != 0)
        GTEST_SKIP() << "localedef could not build a comma locale";
    const char* oldPath = std::getenv("LOCPATH");
    // The old path and the old locale name are copied into strings, because setenv and setlocale
    // may overwrite what the returned pointers refer to.
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    ::setenv("LOCPATH", folder.Path().c_str(), 1);
    const std::string savedLocale = std::setlocale(LC_NUMERIC, nullptr);
    const bool loaded = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    char sample[16];
    // Shows whether the C library really writes a comma now; without that proof the results below
    // would say nothing about locales.
    std::snprintf(sample, sizeof sample, "%.1f", 2.5);

    double value = 0.0;
    // Results are only collected while the comma locale is in force. An assertion or a skip that
    // returned from here would leave the whole test process with the changed locale.
    const bool parsedPoint = ParseDecimal(wxS("2.5"), value);
    const double parsed = value;
    const bool parsedComma = ParseDecimal(wxS("2,5"), value);
    const wxString shown = FormatDecimal(2.5);

    std::setlocale(LC_NUMERIC, savedLocale.c_str());
    // A variable that was unset is removed again rather than set to an empty text, which is a
    // different state.
    if (oldPath != nullptr)
        ::setenv("LOCPATH", savedPath.c_str(), 1);
    else
        ::unsetenv("LOCPATH");

    if (!loaded)
        GTEST_SKIP() << "the comma locale did not load";
    EXPECT_STREQ(sample, "2,5") << "the locale is in force";
    EXPECT_TRUE(parsedPoint);
    EXPECT_EQ(parsed, 2.5);
    EXPECT_FALSE(parsedComma);
    EXPECT_EQ(shown, wxS("2.50000"));
}

TEST_F(DecimalControlsTest, ResourcePropertiesGiveTheRange)
{
    EXPECT_EQ(m_plain->GetMin(), 0.0);
    EXPECT_EQ(m_plain->GetMax(), 100.0);
    EXPECT_EQ(m_latitude->GetMin(), -90.5);
    EXPECT_EQ(m_latitude->GetMax(), 90.0);
    EXPECT_EQ(m_unreadable->GetMin(), 0.0);
    EXPECT_EQ(m_unreadable->GetMax(), 100.0);
    EXPECT_EQ(m_latitude->GetValue(), 0.0);
    // The qualified call reads the raw text of the field, past any GetValue that DoubleTextCtrl
    // declares itself.
    EXPECT_EQ(m_latitude->GetTextCtrl()->wxTextCtrl::GetValue(), wxS("0.00000"));
}

TEST_F(DecimalControlsTest, ValuesAndRangesSetFromCodeAreShownAndNotReported)
{
    EventRecorder recorder(m_panel, { DoubleSpinChanged, DoubleTextChanged });
    m_plain->SetValue(2.5);
    EXPECT_EQ(m_plain->GetTextCtrl()->wxTextCtrl::GetValue(), wxS("2.50000"));
    m_plain->SetValue(1.0 / 3.0);
    EXPECT_EQ(m_plain->GetTextCtrl()->wxTextCtrl::GetValue(), wxS("0.33333"));
    // A value given from code is shown as given, even outside the range: it
    // is what the record holds.
    m_plain->SetValue(250.0);
    EXPECT_EQ(m_plain->GetValue(), 250.0);
    EXPECT_EQ(m_plain->GetTextCtrl()->wxTextCtrl::GetValue(), wxS("250.00000"));
    // Unlike SetValue, a new range does clamp: 250 is above 20 and becomes 20.
    m_plain->SetRange(10.0, 20.0);
    EXPECT_EQ(m_plain->GetValue(), 20.0);
    EXPECT_EQ(m_plain->GetTextCtrl()->wxTextCtrl::GetValue(), wxS("20.00000"));
    m_plain->GetTextCtrl()->SetValue(wxS("15"));
    EXPECT_EQ(m_plain->GetValue(), 15.0);
    // Text that is not a number leaves the value at the 15 set before, instead of making it zero
    // or nan.
    m_plain->GetTextCtrl()->ChangeValue(wxS("nan"));
    EXPECT_EQ(m_plain->GetValue(), 15.0);
    EXPECT_EQ(recorder.Events().size(), 0u);
}

TEST_F(DecimalControlsTest, TypedNumbersAreReportedAtOnceAndClampedToTheRange)
{
    DoubleTextCtrl* text = FocusPlainText(0.0);
    text->SelectAll();
    EventRecorder recorder(m_panel, { DoubleSpinChanged });
    wxUIActionSimulator().Text("150");
    FlushEvents();
    // The range is 0 to 100, so 1 and 15 pass as typed. The third key makes 150, which is clamped,
    // and the report carries the rewritten text.
    EXPECT_EQ(Texts(recorder), (std::vector<std::string> { "1", "15", "100.00000" }));
    EXPECT_EQ(m_plain->GetValue(), 100.0);
    for (const RecordedEvent& event : recorder.Events()) {
        EXPECT_EQ(event.object, m_plain);
        EXPECT_EQ(event.id, m_plain->GetId());
    }
}

TEST_F(DecimalControlsTest, TextThatIsNoFiniteNumberGivesWayToTheLastValue)
{
    DoubleTextCtrl* text = FocusPlainText(5.0);
    EventRecorder recorder(m_panel, { DoubleSpinChanged });
    // WriteText enters each text in one piece, as a paste does. None of these can become a number
    // by typing on, in contrast to a lone minus or point, so the old value returns at once.
    for (const char* pasted : { "1.2.3", "--", "-.-", "..", "nan", "inf", "1e5", "0x10", "2,5" }) {
        SCOPED_TRACE(pasted);
        text->SelectAll();
        text->WriteText(wxString::FromUTF8(pasted));
        FlushEvents();
        EXPECT_EQ(text->wxTextCtrl::GetValue(), wxS("5.00000"));
        EXPECT_EQ(m_plain->GetValue(), 5.0);
    }
    // Letters cannot be typed at all; digits can.
    text->SetInsertionPointEnd();
    wxUIActionSimulator().Text("x");
    FlushEvents();
    EXPECT_EQ(text->wxTextCtrl::GetValue(), wxS("5.00000"));
    EXPECT_EQ(recorder.Events().size(), 0u);
    // The digit joins the five shown decimals to make 5.000001. The text stays as typed and is not
    // cut back to five decimals while the user is in the field.
    wxUIActionSimulator().Text("1");
    FlushEvents();
    EXPECT_EQ(text->wxTextCtrl::GetValue(), wxS("5.000001"));
    EXPECT_EQ(recorder.Events().size(), 1u);
}

// A negative decimal typed key by key: its start ("-", then "-.") is no
// number yet, so it stays as typed; the value follows each key that makes
// a number. An entry left unfinished gives way to the last value only when
// the control loses the focus.
TEST_F(DecimalControlsTest, ANegativeDecimalCanBeTypedAndAnUnfinishedEntryRevertsOnLeaving)
{
    DoubleTextCtrl* text = m_latitude->GetTextCtrl();
    m_latitude->SetValue(12.0);
    text->SetFocus();
    FlushEvents();
    ASSERT_EQ(wxWindow::FindFocus(), text);
    text->SelectAll();
    EventRecorder recorder(m_panel, { DoubleSpinChanged });
    wxUIActionSimulator().Text("-.5");
    FlushEvents();
    EXPECT_EQ(text->wxTextCtrl::GetValue(), wxS("-.5"));
    EXPECT_EQ(m_latitude->GetValue(), -0.5);
    text->SelectAll();
    wxUIActionSimulator().Text("-33.9");
    FlushEvents();
    EXPECT_EQ(text->wxTextCtrl::GetValue(), wxS("-33.9"));
    EXPECT_EQ(m_latitude->GetValue(), -33.9);
    // A report needs a number that differs from the last: a lone minus gives none, and -33. still
    // reads as -33, so neither appears here.
    EXPECT_EQ(Texts(recorder), (std::vector<std::string> { "-.5", "-3", "-33", "-33.9" }));

    for (const char* unfinished : { "-", "-.", "." }) {
        SCOPED_TRACE(unfinished);
        text->SetFocus();
        FlushEvents();
        text->SelectAll();
        recorder.Clear();
        wxUIActionSimulator().Text(unfinished);
        FlushEvents();
        EXPECT_EQ(text->wxTextCtrl::GetValue(), wxString::FromUTF8(unfinished)) << "kept while typing";
        EXPECT_EQ(m_latitude->GetValue(), -33.9);
        // Moving to another control ends the entry. The value never left -33.9, so putting its
        // text back reports nothing.
        m_plain->GetTextCtrl()->SetFocus();
        FlushEvents();
        EXPECT_EQ(text->wxTextCtrl::GetValue(), wxS("-33.90000")) << "the last value on leaving";
        EXPECT_EQ(m_latitude->GetValue(), -33.9);
        EXPECT_TRUE(recorder.Events().empty());
    }
}

// An emptied field counts as zero and is not clamped: with the range 10 to 20 the value still
// becomes 0, and the one report carries an empty text.
TEST_F(DecimalControlsTest, ClearingTheTextMakesTheValueZeroEvenOutsideTheRange)
{
    m_plain->SetRange(10.0, 20.0);
    DoubleTextCtrl* text = FocusPlainText(12.0);
    EventRecorder recorder(m_panel, { DoubleSpinChanged });
    text->SelectAll();
    wxUIActionSimulator().Char(WXK_DELETE);
    FlushEvents();
    EXPECT_EQ(Texts(recorder), std::vector<std::string> { "" });
    EXPECT_EQ(m_plain->GetValue(), 0.0);
}

TEST_F(DecimalControlsTest, ArrowsWheelAndSpinButtonStepByOneWithinTheRange)
{
    DoubleTextCtrl* text = FocusPlainText(99.5);
    EventRecorder recorder(m_panel, { DoubleSpinChanged });
    wxUIActionSimulator().Char(WXK_UP);
    FlushEvents();
    // 99.5 plus 1 would be 100.5, so the step stops at the maximum of 100. The next one then has
    // nowhere to go.
    EXPECT_EQ(m_plain->GetValue(), 100.0);
    wxUIActionSimulator().Char(WXK_UP);
    FlushEvents();
    EXPECT_EQ(recorder.Events().size(), 1u) << "a step that changes nothing is not reported";
    wxUIActionSimulator().Char(WXK_DOWN);
    FlushEvents();
    EXPECT_EQ(m_plain->GetValue(), 99.0);

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(text);
    // A negative rotation is a turn downwards, and the step is one as with the arrow keys, from 99
    // to 98.
    wheel.m_wheelRotation = -120;
    text->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_plain->GetValue(), 98.0);

    auto* button = dynamic_cast<wxSpinButton*>(m_plain->FindWindow(XRCID("SpinButton")));
    ASSERT_NE(button, nullptr);
    const int position = button->GetValue();
    wxSpinEvent up(wxEVT_SPIN_UP, button->GetId());
    up.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(m_plain->GetValue(), 99.0);
    EXPECT_FALSE(up.IsAllowed()) << "the button keeps its position, so it never runs out of steps";
    EXPECT_EQ(button->GetValue(), position);

    EXPECT_EQ(
        Texts(recorder), (std::vector<std::string> { "100.00000", "99.00000", "98.00000", "99.00000" }));
}
