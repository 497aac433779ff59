#include "editor/controls/EditorDateCtrl.h"

#include "editor/app/EditorEvents.h"

wxIMPLEMENT_DYNAMIC_CLASS(EditorDateCtrl, wxDatePickerCtrl);

wxBEGIN_EVENT_TABLE(EditorDateCtrl, wxDatePickerCtrl)
    EVT_KILL_FOCUS(EditorDateCtrl::OnKillFocus)
    EVT_SET_FOCUS(EditorDateCtrl::OnSetFocus)
    EVT_DATE_CHANGED(wxID_ANY, EditorDateCtrl::OnDateChanged)
wxEND_EVENT_TABLE()

void EditorDateCtrl::SetValue(const wxDateTime& date)
{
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

void EditorDateCtrl::OnSetFocus(wxFocusEvent& event)
{
    // A picker made by a resource and never set from code compares with
    // what it showed when the user came in.
    if (!m_known) {
        m_reported = GetValue();
        m_known = true;
    }
    event.Skip();
}

void EditorDateCtrl::OnKillFocus(wxFocusEvent& event)
{
    const wxDateTime date = GetValue();
    const bool same
        = date.IsValid() == m_reported.IsValid() && (!date.IsValid() || date.IsSameDate(m_reported));
    if (!m_known || !same) {
        m_reported = date;
        m_known = true;
        SendControlEvent(this, EditorDateChanged);
    }
    event.Skip();
}
