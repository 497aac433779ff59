/*
 * Shows the sections of a search record through a single SearchPanel. ShowPage stores the panel's
 * search under the old section, switches m_section and calls SetRecord, which loads the new
 * section's search and retitles the notebook tab. The record owns the lasting searches; edits in
 * the panel reach it only when ShowPage runs.
 */
#include "editor/search/SearchRecordPanel.h"

#include "core/FourCC.h"
#include "core/StringPlaceholder.h"
#include "editor/base/XrcControl.h"
#include "editor/search/SearchPanel.h"
#include "filters/SearchRecord.h"
#include "filters/SectionSearchData.h"

#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

SearchRecordPanel::SearchRecordPanel(wxWindow* parent) : m_section(vex::kNullCode)
{
    if (!wxXmlResource::Get()->LoadPanel(this, parent, wxS("SearchRecordPanel"))) {
        Create(parent);
        return;
    }
    m_searchPanel = FindXrcControl<SearchPanel>(this, "SearchPanel");
    m_notebook = FindXrcControl<wxNotebook>(this, "SearchRecordNotebook");
}

DatabaseRecord* SearchRecordPanel::GetRecord() const
{
    return m_record;
}

void SearchRecordPanel::SetRecord(DatabaseRecord* record)
{
    // Null for a null record or one of another kind; the controls then keep what they show.
    m_record = dynamic_cast<SearchRecord*>(record);
    if (m_record == nullptr)
        return;
    if (m_searchPanel != nullptr)
        m_searchPanel->SetSearchData(m_record->GetSearch(m_section));
    if (m_notebook == nullptr || m_notebook->GetPageCount() == 0)
        return;
    wxString title;
    m_record->GetSectionTitle(m_section, title);
    wxString text = _("Search - [%string#1 - name of the database record type that is being searched for eg. "
                      "People or Clubs]");
    // The bracketed placeholder is replaced by the section's title: "People" gives "Search -
    // People".
    ReplaceStringPlaceholder(text, title, 1);
    m_notebook->SetPageText(0, text);
}

void SearchRecordPanel::ShowPage(uint32_t section)
{
    // Must come before m_section changes, or the search would be stored under the new section. On
    // the first call the section is still kNullCode, so nothing is stored.
    if (m_section != vex::kNullCode && m_record != nullptr && m_searchPanel != nullptr)
        m_record->SetSectionSearch(m_section, *m_searchPanel->GetSearchData());
    m_section = section;
    SetRecord(m_record);
}

void SearchRecordPanel::ReleaseRecord(const DatabaseRecord* record)
{
    DatabaseRecordPanel::ReleaseRecord(record);
    // Every live search has dropped the record by now; the list still
    // counts it until it is shown again.
    if (m_searchPanel != nullptr)
        m_searchPanel->ShowResults();
}

void SearchRecordPanel::SetFocus()
{
    if (m_searchPanel != nullptr)
        m_searchPanel->SetFocus();
    else
        DatabaseRecordPanel::SetFocus();
}

void SearchRecordPanel::ClearRecord()
{
    m_record = nullptr;
}
