#include "editor/controls/EditorSpinCtrl.h"

#include "editor/base/EditorEvents.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(EditorSpinCtrl, wxSpinCtrl);

wxBEGIN_EVENT_TABLE(EditorSpinCtrl, wxSpinCtrl)
    EVT_KILL_FOCUS(EditorSpinCtrl::OnKillFocus)
    EVT_SET_FOCUS(EditorSpinCtrl::OnSetFocus)
    EVT_SPINCTRL(wxID_ANY, EditorSpinCtrl::OnSpin)
    EVT_TEXT(wxID_ANY, EditorSpinCtrl::OnTextUpdated)
    EVT_TIMER(EditorSpinCtrl::kTimerId, EditorSpinCtrl::OnTimer)
wxEND_EVENT_TABLE()

template <typename Change> void EditorSpinCtrl::ChangeFromCode(Change change)
{
    m_pending.End();
    const bool wasSetting = m_settingFromCode;
    m_settingFromCode = true;
    change();
    m_settingFromCode = wasSetting;
    m_reported = GetValue();
    m_reportNext = false;
}

EditorSpinCtrl::EditorSpinCtrl()
    : m_pending(this, [this] { ReportTyped(); }, kTimerId)
{
}

EditorSpinCtrl::EditorSpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
    const wxSize& size, long style, int min, int max, int initial, const wxString& name)
    : m_pending(this, [this] { ReportTyped(); }, kTimerId)
{
    ChangeFromCode([&] { Create(parent, id, value, pos, size, style, min, max, initial, name); });
}

void EditorSpinCtrl::ShowSilently(int value)
{
    const bool wasSetting = m_settingFromCode;
    m_settingFromCode = true;
    wxSpinCtrl::SetValue(value);
    m_settingFromCode = wasSetting;
}

void EditorSpinCtrl::SetValue(int value)
{
    if (!m_range)
        m_range = std::make_pair(GetMin(), GetMax());
    const auto [minimum, maximum] = *m_range;
    ChangeFromCode([&] {
        wxSpinCtrl::SetRange(std::min(minimum, value), std::max(maximum, value));
        wxSpinCtrl::SetValue(value);
    });
}

void EditorSpinCtrl::SetValue(const wxString& text)
{
    ChangeFromCode([&] { wxSpinCtrl::SetValue(text); });
}

void EditorSpinCtrl::SetRange(int minimum, int maximum)
{
    m_range = std::make_pair(minimum, maximum);
    ChangeFromCode([&] { wxSpinCtrl::SetRange(minimum, maximum); });
}

void EditorSpinCtrl::SetFocus()
{
    wxSpinCtrl::SetFocus();
    SetSelection(-1, -1);
}

void EditorSpinCtrl::Commit(int value)
{
    if (m_reported && *m_reported == value && !m_reportNext)
        return;
    m_reported = value;
    m_reportNext = false;
    SendControlEvent(this, EditorSpinChanged, value);
}

void EditorSpinCtrl::OnSetFocus(wxFocusEvent& event)
{
    // A control made by a resource and never set from code compares the
    // user's commits with what it showed when the user came in.
    if (!m_reported)
        m_reported = GetValue();
    event.Skip();
}

void EditorSpinCtrl::OnKillFocus(wxFocusEvent& event)
{
    m_pending.End();
    const int value = GetValue();
    // Rewrites what was typed in the control's own form.
    ShowSilently(value);
    Commit(value);
    event.Skip();
}

void EditorSpinCtrl::OnSpin(wxSpinEvent& event)
{
    if (m_settingFromCode)
        return;
    Commit(event.GetPosition());
}

void EditorSpinCtrl::OnTextUpdated(wxCommandEvent&)
{
    if (m_settingFromCode)
        return;
    m_pending.BeginDelay();
}

void EditorSpinCtrl::OnTimer(wxTimerEvent&)
{
    ReportTyped();
}

void EditorSpinCtrl::ReportTyped()
{
    m_pending.End();
    const int value = GetValue();
    // The minimum wins when the range is empty.
    const int limited = std::max(std::min(value, GetMax()), GetMin());
    Commit(limited);
    // The toolkit may already have limited the value it reads from the
    // text, leaving the typed text in place: the text is always rewritten.
    ShowSilently(limited);
}
