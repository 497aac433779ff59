#include "gui/StandInPanel.h"

#include "core/DatabaseRecord.h"
#include "database/Database.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

StandInPanel::StandInPanel(wxWindow* parent, int recordType, uint32_t panelId)
    : m_recordType(recordType)
    , m_panelId(panelId)
{
    ++built;
    Create(parent);
    m_name = new wxStaticText(this, wxID_ANY, wxString());
    m_editor = new wxTextCtrl(this, wxID_ANY);
    m_editor->Bind(wxEVT_KILL_FOCUS, &StandInPanel::OnEditorKillFocus, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_name, 0, wxALL, 10);
    sizer->Add(m_editor, 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

void StandInPanel::SetRecord(DatabaseRecord* record)
{
    if (record == nullptr)
        return;
    m_record = record;
    wxString name;
    record->GetName(name);
    m_name->SetLabel(name);
    m_editor->ChangeValue(wxString());
}

void StandInPanel::OnEditorKillFocus(wxFocusEvent& event)
{
    if (m_record != nullptr && m_editor->IsModified()) {
        commits.push_back(m_record);
        m_editor->DiscardEdits();
        Database::GetForChange();
    }
    event.Skip();
}
