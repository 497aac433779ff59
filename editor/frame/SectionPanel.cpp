#include "editor/frame/SectionPanel.h"

#include "editor/base/DatabaseRecordPanel.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(SectionPanel, wxScrolledWindow);

namespace {

constexpr int kScrollUnit = 8;

} // namespace

bool SectionPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL, name))
        return false;
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_sizer);
    // A scroll unit of a few pixels: a scrolled panel ends where its last
    // control does, not at the next multiple of a large unit.
    SetScrollRate(kScrollUnit, kScrollUnit);
    return true;
}

void SectionPanel::SetPanel(DatabaseRecordPanel* panel)
{
    if (panel == m_current) {
        // The same panel with another record: its texts and lists may need
        // more room than the last record's did.
        FitCurrentPanel();
        return;
    }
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
    // Each panel starts at its top left corner, the area as large as this
    // panel needs (FitInside sets the scrolled size from its layout).
    Scroll(0, 0);
    FitCurrentPanel();
}

void SectionPanel::FitCurrentPanel()
{
    if (m_current == nullptr)
        return;
    FitInside();
    Layout();
    // A panel whose size did not change is not laid out by the toolkit.
    m_current->Layout();
}

void SectionPanel::ScrollWindow(int dx, int dy, const wxRect*)
{
    if (m_current != nullptr)
        m_current->Move(m_current->GetPosition() + wxPoint(dx, dy));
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
