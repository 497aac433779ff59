/*
 * Shows a record's name beside an editor text box and notes what the box reports, so a test can
 * check which record a typed value went to. SetRecord chooses the record, and OnEditorChanged
 * credits it with the value.
 */
#include "gui/StandInPanel.h"

#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorTextCtrl.h"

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
    auto* editor = new EditorTextCtrl;
    editor->Create(this, wxID_ANY, wxString());
    editor->ChangeValue(wxString());
    editor->Bind(EditorTextChanged, &StandInPanel::OnEditorChanged, this);
    m_editor = editor;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_name, 0, wxALL, 10);
    sizer->Add(m_editor, 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

void StandInPanel::SetRecord(DatabaseRecord* record)
{
    // A null record changes nothing: the former one stays shown and goes on taking commits.
    if (record == nullptr)
        return;
    m_record = record;
    wxString name;
    record->GetName(name);
    m_name->SetLabel(name);
    m_editor->ChangeValue(wxString());
}

void StandInPanel::OnEditorChanged(wxCommandEvent&)
{
    if (m_record == nullptr)
        return;
    // The value counts for the record shown when the box reports, which may be later than the
    // typing.
    commits.push_back(m_record);
    Database::GetForChange();
}
