#include "editor/controls/SpinCtrlPanel.h"

#include "editor/base/EditorEvents.h"
#include "editor/controls/CompositePanel.h"
#include "editor/controls/EditorSpinCtrl.h"

#include <wx/checkbox.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(SpinCtrlPanel, wxPanel);

wxBEGIN_EVENT_TABLE(SpinCtrlPanel, wxPanel)
    EVT_CHECKBOX(XRCID("Enable"), SpinCtrlPanel::OnEnable)
    EVT_COMMAND(XRCID("Spin"), EditorSpinChanged, SpinCtrlPanel::OnSpin)
wxEND_EVENT_TABLE()

SpinCtrlPanel::SpinCtrlPanel(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool SpinCtrlPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("SpinCtrlPanel"), id, pos, size, style, name))
        return false;
    m_enableBox = FindResourceChild<wxCheckBox>(*this, "Enable");
    m_spin = FindResourceChild<EditorSpinCtrl>(*this, "Spin");
    if (m_enableBox == nullptr || m_spin == nullptr)
        return false;
    ShowValue();
    return true;
}

void SpinCtrlPanel::SetValue(int value)
{
    m_value = value;
    m_set = value != m_invalid;
    ShowValue();
}

int SpinCtrlPanel::GetValue() const
{
    if (!m_set || m_spin == nullptr)
        return m_invalid;
    return m_spin->GetValue();
}

void SpinCtrlPanel::SetMin(int minimum)
{
    m_min = minimum;
    ShowValue();
}

void SpinCtrlPanel::SetMax(int maximum)
{
    m_max = maximum;
    ShowValue();
}

void SpinCtrlPanel::ShowValue()
{
    if (m_enableBox == nullptr || m_spin == nullptr)
        return;
    const int low = std::min(m_min, m_value);
    const int high = std::max({ m_max, m_value, low });
    m_spin->SetRange(low, high);
    m_spin->SetValue(m_value);
    // The invalid value is no number: the cleared box shows none, where a
    // 255 or a -1 would read as a value held.
    if (!m_set)
        m_spin->SetValue(wxString());
    m_enableBox->SetValue(m_set);
    m_spin->Enable(m_set);
}

void SpinCtrlPanel::OnEnable(wxCommandEvent& event)
{
    if (m_spin == nullptr)
        return;
    if (event.GetInt() == 0) {
        m_set = false;
        m_value = m_invalid;
        ShowValue();
        SendChanged(m_invalid);
        return;
    }
    // Ticking reports nothing: the number the spin control now offers
    // (the invalid value taken into the range) reaches the owner with the
    // spin control's next commit, even when the user leaves it unchanged.
    m_set = true;
    const int high = std::max(m_min, m_max);
    m_spin->SetRange(m_min, high);
    m_value = std::clamp(m_value, m_min, high);
    m_spin->SetValue(m_value);
    m_spin->ReportNextCommit();
    m_spin->Enable(true);
}

void SpinCtrlPanel::OnSpin(wxCommandEvent& event)
{
    m_value = event.GetInt();
    SendChanged(m_value);
}

void SpinCtrlPanel::SendChanged(int value)
{
    SendControlEvent(this, SpinPanelChanged, value);
}
