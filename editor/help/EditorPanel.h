#ifndef VEX_EDITOR_EDITORPANEL_H
#define VEX_EDITOR_EDITORPANEL_H

#include "editor/base/DatabaseRecordPanel.h"

class EditorHtml;
class EditorRecord;
class wxNotebook;

// The panel of the editor's own record: the About, Disclaimer, Legal
// Notices and Help pages, each written afresh in the interface language
// when it is shown. One panel serves every section.
class EditorPanel : public DatabaseRecordPanel
{
public:
    explicit EditorPanel(wxWindow* parent);

    DatabaseRecord* GetRecord() const override;
    // Keeps the record when it is the editor's record, else holds none;
    // the notebook's first tab takes the record's name.
    void SetRecord(DatabaseRecord* record) override;
    // "edth" the help, "edtl" the legal notices, "edtd" the disclaimer,
    // anything else the About page.
    void ShowPage(uint32_t section) override;
    int GetRecordType() const override { return 2; }

protected:
    void ClearRecord() override { m_record = nullptr; }

private:
    EditorRecord* m_record = nullptr;
    EditorHtml* m_help = nullptr;
    wxNotebook* m_notebook = nullptr;
};

#endif
