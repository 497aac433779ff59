#include "editor/controls/EditorDateCtrl.h"

#include "core/LocaleDate.h"
#include "editor/base/EditorEvents.h"

#include <wx/combo.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(EditorDateCtrl, wxDatePickerCtrl);

wxBEGIN_EVENT_TABLE(EditorDateCtrl, wxDatePickerCtrl)
    EVT_KILL_FOCUS(EditorDateCtrl::OnKillFocus)
    EVT_SET_FOCUS(EditorDateCtrl::OnSetFocus)
    EVT_DATE_CHANGED(wxID_ANY, EditorDateCtrl::OnDateChanged)
    EVT_TEXT(wxID_ANY, EditorDateCtrl::OnText)
wxEND_EVENT_TABLE()

EditorDateCtrl::EditorDateCtrl()
    : m_pending(this, [this] { ReportTyped(); })
{
}

void EditorDateCtrl::SetValue(const wxDateTime& date)
{
    m_pending.End();
    const bool wasSetting = m_settingFromCode;
    m_settingFromCode = true;
    wxDatePickerCtrl::SetValue(date);
    m_settingFromCode = wasSetting;
    m_reported = GetValue();
    m_known = true;
}

void EditorDateCtrl::OnDateChanged(wxDateEvent& event)
{
    // A picker may announce a date set from code; that is no edit.
    if (m_settingFromCode)
        return;
    m_reported = event.GetDate();
    m_known = true;
    event.Skip();
}

void EditorDateCtrl::OnText(wxCommandEvent&)
{
    // Not passed on: the toolkit's picker reads its text after every key
    // and takes, and announces, any date a part of it makes, so typing
    // "03/02/2009" went through the years 2, 20 and 200. The text is read
    // once, when it loses the focus or other input comes first. The picker
    // rewrites its text itself as it loses the focus: only text changed
    // while the user is in it waits.
    if (m_settingFromCode)
        return;
    wxWindow* focus = wxWindow::FindFocus();
    if (focus != nullptr && IsDescendant(focus))
        m_pending.Begin();
}

void EditorDateCtrl::OnSetFocus(wxFocusEvent& event)
{
    WatchTypedText();
    // A picker made by a resource and never set from code compares with
    // what it showed when the user came in.
    if (!m_known) {
        m_reported = GetValue();
        m_known = true;
    }
    event.Skip();
}

void EditorDateCtrl::WatchTypedText()
{
    if (m_watching)
        return;
    m_watching = true;
    for (wxWindow* child : GetChildren()) {
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) {
            m_typedText = combo->GetTextCtrl();
            break;
        }
    }
    // Bound after the picker's own reader, so called before it: the
    // toolkit calls the handler bound last first.
    if (m_typedText != nullptr)
        m_typedText->Bind(wxEVT_KILL_FOCUS, &EditorDateCtrl::OnTypedTextLeft, this);
}

void EditorDateCtrl::OnTypedTextLeft(wxFocusEvent& event)
{
    // The picker's own reader follows, and knows the locale's pattern only
    // as far as the toolkit spells it: a date typed under a pattern such
    // as "%-d.%-m.%Y" would give way to the last date. Read here, the date
    // is the picker's when that reader comes, and reported as the user's
    // on the focus loss.
    event.Skip();
    TakeTypedText();
}

void EditorDateCtrl::TakeTypedText()
{
    WatchTypedText();
    wxDateTime typed;
    if (m_typedText != nullptr && ParseDate(m_typedText->GetValue(), ShortDatePattern(), typed)
        && !typed.IsSameDate(GetValue()))
        wxDatePickerCtrl::SetValue(typed);
}

void EditorDateCtrl::ReportTyped()
{
    // Taking the text shows the date again, which reads as typing.
    TakeTypedText();
    m_pending.End();
    ReportIfChanged();
}

void EditorDateCtrl::OnKillFocus(wxFocusEvent& event)
{
    m_pending.End();
    ReportIfChanged();
    event.Skip();
}

void EditorDateCtrl::ReportIfChanged()
{
    const wxDateTime date = GetValue();
    const bool same
        = date.IsValid() == m_reported.IsValid() && (!date.IsValid() || date.IsSameDate(m_reported));
    if (!m_known || !same) {
        m_reported = date;
        m_known = true;
        SendControlEvent(this, EditorDateChanged);
    }
}
