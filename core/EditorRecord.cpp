#include "core/EditorRecord.h"

#include "core/DBSectionArray.h"

#include <wx/intl.h>

EditorRecord* EditorRecord::Get(const wxString& text)
{
    static EditorRecord record;
    record.m_name = text;
    return &record;
}

bool EditorRecord::GetName(wxString& name) const
{
    name = m_name;
    return true;
}

bool EditorRecord::GetSections(DBSectionArray& sections) const
{
    sections.Add(new DatabaseRecordSection(_("About"), vex::FourCC("edta"), vex::FourCC("edia")));
    sections.Add(new DatabaseRecordSection(_("Disclaimer"), vex::FourCC("edtd"), vex::FourCC("edid")));
    sections.Add(new DatabaseRecordSection(_("Legal Notices"), vex::FourCC("edtl"), vex::FourCC("edil")));
    sections.Add(new DatabaseRecordSection(_("Help"), vex::FourCC("edth"), vex::FourCC("edih")));
    return true;
}
