/*
 * Loads its layout from XRC and fills the help view with HTML made on demand by WriteEditorPage.
 */
#include "editor/help/EditorPanel.h"

#include "core/EditorRecord.h"
#include "editor/base/UILanguageManager.h"
#include "editor/base/XrcControl.h"
#include "editor/help/EditorHtml.h"
#include "editor/help/HelpPages.h"

#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

EditorPanel::EditorPanel(wxWindow* parent)
{
    // Without the resource a bare panel is created; m_help and m_notebook stay null, which
    // SetRecord and ShowPage check for.
    if (!wxXmlResource::Get()->LoadPanel(this, parent, wxS("EditorPanel"))) {
        Create(parent);
        return;
    }
    m_help = FindXrcControl<EditorHtml>(this, "Help");
    m_notebook = FindXrcControl<wxNotebook>(this, "EditorPanelNotebook", false);
}

DatabaseRecord* EditorPanel::GetRecord() const
{
    return m_record;
}

void EditorPanel::SetRecord(DatabaseRecord* record)
{
    // The cast gives null for a null record as well as for one of another type.
    m_record = dynamic_cast<EditorRecord*>(record);
    if (m_record == nullptr || m_notebook == nullptr || m_notebook->GetPageCount() == 0)
        return;
    wxString name;
    m_record->GetName(name);
    m_notebook->SetPageText(0, name);
}

void EditorPanel::ShowPage(uint32_t section)
{
    if (m_help != nullptr)
        m_help->SetPage(WriteEditorPage(section, UILanguageManager::Get().GetCurrentLanguage()));
}
