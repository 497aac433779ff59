#include "editor/controls/DatePanel.h"

#include "editor/base/EditorEvents.h"
#include "editor/controls/CompositePanel.h"
#include "editor/controls/EditorDateCtrl.h"

#include <wx/checkbox.h>
#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(DatePanel, wxPanel);

namespace {

// The null date is no date: its calendar form, 01/01/1900, would read as a
// date held. The picker keeps it as its value and only its text is
// emptied, which the picker writes again with the next date it is given.
void ShowNoDate(wxWindow& picker)
{
    for (wxWindow* child : picker.GetChildren())
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child))
            if (wxTextCtrl* text = combo->GetTextCtrl())
                text->ChangeValue(wxString());
}

} // namespace

wxBEGIN_EVENT_TABLE(DatePanel, wxPanel)
    EVT_CHECKBOX(XRCID("EnableDate"), DatePanel::OnEnableDate)
    EVT_COMMAND(XRCID("Date"), EditorDateChanged, DatePanel::OnEditorDateChanged)
    EVT_DATE_CHANGED(XRCID("Date"), DatePanel::OnDateChanged)
wxEND_EVENT_TABLE()

DatePanel::DatePanel(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool DatePanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("DatePanel"), id, pos, size, style, name))
        return false;
    m_enableBox = FindResourceChild<wxCheckBox>(*this, "EnableDate");
    m_picker = FindResourceChild<EditorDateCtrl>(*this, "Date");
    return m_enableBox != nullptr && m_picker != nullptr;
}

void DatePanel::SetDate(const ShortDate& date)
{
    if (m_enableBox == nullptr || m_picker == nullptr)
        return;
    const bool set = !date.IsNull();
    m_enableBox->SetValue(set);
    ShowInPicker(date);
    if (!set)
        ShowNoDate(*m_picker);
    m_picker->Enable(set);
}


ShortDate DatePanel::GetDate() const
{
    return m_picker != nullptr ? ShortDate(m_picker->GetValue()) : ShortDate::GetNullDate();
}

void DatePanel::ShowInPicker(const ShortDate& date)
{
    // A stored day outside its year has no calendar form; the picker then
    // shows the null date's, while the box still says the date is set.
    const wxDateTime time = date.GetDateTime();
    m_picker->SetValue(time.IsValid() ? time : ShortDate::GetNullDate().GetDateTime());
}

void DatePanel::OnEnableDate(wxCommandEvent& event)
{
    if (m_picker == nullptr)
        return;
    const bool ticked = event.IsChecked();
    if (!ticked) {
        ShowInPicker(ShortDate::GetNullDate());
        ShowNoDate(*m_picker);
        SendDateChanged(ShortDate::GetNullDate());
    } else {
        // The date the picker holds, to be changed from there.
        ShowInPicker(GetDate());
    }
    m_picker->Enable(ticked);
}

void DatePanel::OnEditorDateChanged(wxCommandEvent&)
{
    if (m_picker != nullptr)
        SendDateChanged(ShortDate(m_picker->GetValue()));
}

void DatePanel::OnDateChanged(wxDateEvent& event)
{
    SendDateChanged(ShortDate(event.GetDate()));
}

void DatePanel::SendDateChanged(const ShortDate& date)
{
    m_eventData.SetDate(date);
    SendControlEvent(this, DatePanelChanged, 0, &m_eventData);
}
