#ifndef VEX_EDITOR_SEARCHRECORDPANEL_H
#define VEX_EDITOR_SEARCHRECORDPANEL_H

#include "editor/base/DatabaseRecordPanel.h"

class SearchPanel;
class SearchRecord;
class wxNotebook;

// The panel of the search section: one search panel serving every section
// of the search record. Each section keeps its own search in the search
// record; the panel works on a copy and stores it back whenever the
// section changes, so every section keeps its text, results, selection and
// order.
class SearchRecordPanel : public DatabaseRecordPanel
{
public:
    explicit SearchRecordPanel(wxWindow* parent);

    DatabaseRecord* GetRecord() const override;
    // Shows the current section's search of a search record; any other
    // record is ignored.
    void SetRecord(DatabaseRecord* record) override;
    // Stores the panel's search as the section left, then shows the new
    // section's.
    void ShowPage(uint32_t section) override;
    int GetRecordType() const override { return 1; }
    // A record about to be freed leaves the list shown too.
    void ReleaseRecord(const DatabaseRecord* record) override;

    // The search box takes the focus, with its text selected.
    void SetFocus() override;

    SearchPanel* GetSearchPanel() const { return m_searchPanel; }
    uint32_t GetSection() const { return m_section; }

protected:
    void ClearRecord() override;

private:
    SearchPanel* m_searchPanel = nullptr;
    wxNotebook* m_notebook = nullptr;
    SearchRecord* m_record = nullptr;
    uint32_t m_section;
};

#endif
