/*
 * Holds typed text back until a pause or a focus loss, then reports it once. OnTextUpdated starts
 * the delay; the timer, the focus loss and the callback given to m_pending all lead to
 * ReportTyped, which ends the wait before Commit compares the text with m_reported. Text set from
 * code ends the wait too and becomes the new text to compare with.
 */
#include "editor/controls/EditorTextCtrl.h"

#include "editor/base/EditorEvents.h"

wxIMPLEMENT_DYNAMIC_CLASS(EditorTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(EditorTextCtrl, wxTextCtrl)
    EVT_KILL_FOCUS(EditorTextCtrl::OnKillFocus)
    EVT_SET_FOCUS(EditorTextCtrl::OnSetFocus)
    EVT_TEXT(wxID_ANY, EditorTextCtrl::OnTextUpdated)
    EVT_TIMER(EditorTextCtrl::kTimerId, EditorTextCtrl::OnTimer)
wxEND_EVENT_TABLE()

EditorTextCtrl::EditorTextCtrl()
    : m_pending(this, [this] { ReportTyped(); }, kTimerId)
{
}

void EditorTextCtrl::SetValue(const wxString& text)
{
    ChangeValue(text);
}

void EditorTextCtrl::ChangeValue(const wxString& text)
{
    m_pending.End();
    const bool wasSetting = m_settingFromCode;
    m_settingFromCode = true;
    wxTextCtrl::ChangeValue(text);
    m_settingFromCode = wasSetting;
    m_reported = GetValue();
    m_known = true;
}

void EditorTextCtrl::Commit()
{
    const wxString text = GetValue();
    if (m_known && text == m_reported)
        return;
    // Stored before the event goes out, so a handler that leads back here, say by moving the
    // focus, finds the text already reported.
    m_reported = text;
    m_known = true;
    SendControlEvent(this, EditorTextChanged, text);
}

void EditorTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    // A control made by a resource and never set from code compares the
    // user's text with what it showed when the user came in.
    if (!m_known) {
        m_reported = GetValue();
        m_known = true;
    }
    event.Skip();
}

void EditorTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    ReportTyped();
    event.Skip();
}

void EditorTextCtrl::OnTextUpdated(wxCommandEvent&)
{
    if (m_settingFromCode)
        return;
    m_pending.BeginDelay();
}

void EditorTextCtrl::OnTimer(wxTimerEvent&)
{
    ReportTyped();
}

void EditorTextCtrl::ReportTyped()
{
    m_pending.End();
    Commit();
}
