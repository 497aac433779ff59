#ifndef VEX_CORE_EDITORRECORD_H
#define VEX_CORE_EDITORRECORD_H

#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"

// The editor's own pseudo-record, whose sections are the editor's pages
// (About, Disclaimer, Legal Notices, Help). It lives in no table and no file.
class EditorRecord : public DatabaseRecord
{
public:
    // The one editor record, created on first use, after its name became text.
    static EditorRecord* Get(const wxString& text);

    bool GetName(wxString& name) const override;
    int GetRecordType() const override { return vex::RecordType::kEditor; }
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kEditorAbout; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kEditor; }
    bool CanBookmark() const override { return false; }

private:
    EditorRecord() = default;

    wxString m_name;
};

#endif
