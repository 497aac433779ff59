/*
 * Keeps a number and its text in step: m_value is the number, and the text is its formatted form
 * or what was typed. Typed text passes the key filter in OnChar and then OnTextUpdated, text from
 * code passes ChangeValue, and both end in AcceptText, which takes, limits or rejects it. Arrow
 * keys and the wheel step through SetUserValue instead. Text is written with the base ChangeValue,
 * which raises no text event, so showing a value does not re-enter AcceptText.
 */
#include "editor/controls/DoubleTextCtrl.h"

#include "editor/base/EditorEvents.h"
#include "editor/controls/DecimalText.h"

wxIMPLEMENT_DYNAMIC_CLASS(DoubleTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(DoubleTextCtrl, wxTextCtrl)
    EVT_CHAR(DoubleTextCtrl::OnChar)
    EVT_TEXT(wxID_ANY, DoubleTextCtrl::OnTextUpdated)
    EVT_MOUSEWHEEL(DoubleTextCtrl::OnMouseWheel)
    EVT_KILL_FOCUS(DoubleTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

DoubleTextCtrl::DoubleTextCtrl(wxWindow* parent, wxWindowID id, double minimum, double maximum,
    const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : m_min(minimum)
    , m_max(maximum)
{
    Create(parent, id, wxString(), pos, size, style, validator, name);
    SetValue(minimum);
}

double DoubleTextCtrl::Clamp(double x) const
{
    if (x < m_min)
        return m_min;
    return x < m_max ? x : m_max;
}

void DoubleTextCtrl::SetValue(double value)
{
    // A record may hold a value outside the range offered for typing: it is
    // shown as held, never as a limit the record does not hold.
    m_value = value;
    ShowValue();
}

void DoubleTextCtrl::SetValue(const wxString& text)
{
    ChangeValue(text);
}

void DoubleTextCtrl::ChangeValue(const wxString& text)
{
    // While the flag is set, SendChanged stays silent and an unfinished number such as "-" gives
    // way to the last value. The old state is put back rather than cleared, so a nested call
    // leaves the outer one silent.
    const bool wasFromCode = m_fromCode;
    m_fromCode = true;
    AcceptText(text);
    m_fromCode = wasFromCode;
}

void DoubleTextCtrl::SetRange(double minimum, double maximum)
{
    m_min = minimum;
    m_max = maximum;
    m_value = Clamp(m_value);
    ShowValue();
}

void DoubleTextCtrl::Increment()
{
    // The limit applies after the step: a held 150 in a range of 0 to 100 steps to 100, not 151.
    SetUserValue(Clamp(m_value + 1.0));
}

void DoubleTextCtrl::Decrement()
{
    SetUserValue(Clamp(m_value - 1.0));
}

void DoubleTextCtrl::ShowValue()
{
    wxTextCtrl::ChangeValue(FormatDecimal(m_value));
}

void DoubleTextCtrl::SetUserValue(double value)
{
    const bool changed = value != m_value;
    m_value = value;
    // Shown even when unchanged: with 100 held as the maximum, a typed 1000 must turn back into
    // 100 without a report. It precedes SendChanged, which sends the text shown.
    ShowValue();
    if (changed)
        SendChanged();
}

void DoubleTextCtrl::AcceptText(const wxString& text)
{
    double number = 0.0;
    if (text.empty()) {
        // An emptied field stands for 0, even outside the range, and keeps
        // its empty text.
        const bool changed = m_value != 0.0;
        m_value = 0.0;
        if (wxTextCtrl::GetValue() != text)
            wxTextCtrl::ChangeValue(text);
        if (changed)
            SendChanged();
    } else if (ParseDecimal(text, number)) {
        if (Clamp(number) == number) {
            // Typed text stays as typed ("5." on the way to "5.5").
            const bool changed = number != m_value;
            m_value = number;
            if (wxTextCtrl::GetValue() != text)
                wxTextCtrl::ChangeValue(text);
            if (changed)
                SendChanged();
        } else
            SetUserValue(Clamp(number));
    } else if (!m_fromCode && IsUnfinishedDecimal(text)) {
        // Kept as typed, the value unchanged, until it becomes a number or
        // the control is left.
    } else
        ShowValue();
}

void DoubleTextCtrl::SendChanged()
{
    if (!m_fromCode)
        SendControlEvent(this, DoubleTextChanged, wxTextCtrl::GetValue());
}

void DoubleTextCtrl::OnTextUpdated(wxCommandEvent&)
{
    AcceptText(wxTextCtrl::GetValue());
}

void DoubleTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    double number = 0.0;
    const wxString text = wxTextCtrl::GetValue();
    if (!text.empty() && !ParseDecimal(text, number))
        ShowValue();
    event.Skip();
}

void DoubleTextCtrl::OnChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_UP || code == WXK_NUMPAD_UP) {
        Increment();
        return;
    }
    if (code == WXK_DOWN || code == WXK_NUMPAD_DOWN) {
        Decrement();
        return;
    }
    // Backspace, Tab and Ctrl+V arrive as codes below 32, so pasted text gets past this filter and
    // is judged by AcceptText.
    const bool control = code < 32 || code == WXK_DELETE || code > 300;
    const bool numeric = (code >= '0' && code <= '9') || code == '.' || code == '-';
    if (control || numeric)
        event.Skip();
}

void DoubleTextCtrl::OnMouseWheel(wxMouseEvent& event)
{
    // One step per event, however large the rotation. The event is not skipped, so the wheel does
    // not also scroll a window around the control.
    const int rotation = event.GetWheelRotation();
    if (rotation > 0)
        Increment();
    else if (rotation < 0)
        Decrement();
}
