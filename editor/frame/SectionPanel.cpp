#include "editor/frame/SectionPanel.h"

#include "editor/base/DatabaseRecordPanel.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(SectionPanel, wxPanel);

bool SectionPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_sizer);
    return true;
}

void SectionPanel::SetPanel(DatabaseRecordPanel* panel)
{
    if (panel == m_current)
        return;
    RemoveCurrentPanel();
    AddPanel(panel);
}

void SectionPanel::RemoveCurrentPanel()
{
    if (m_sizer != nullptr && m_sizer->GetItemCount() > 0) {
        if (wxWindow* window = m_sizer->GetItem(static_cast<size_t>(0))->GetWindow()) {
            window->Hide();
            m_sizer->Detach(0);
        }
    }
    m_current = nullptr;
}

void SectionPanel::AddPanel(DatabaseRecordPanel* panel)
{
    if (panel == nullptr || m_sizer == nullptr)
        return;
    m_sizer->Add(panel, 1, wxEXPAND | wxALL, 0);
    panel->Show();
    m_current = panel;
    Layout();
}

DatabaseRecord* SectionPanel::GetCurrentRecord() const
{
    return m_current != nullptr ? m_current->GetRecord() : nullptr;
}

void SectionPanel::FocusCurrentPanel()
{
    if (m_current != nullptr)
        m_current->SetFocus();
}
