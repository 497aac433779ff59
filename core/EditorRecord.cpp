/*
 * Serves the editor's pseudo-record from one static object, adding its sections in a fixed order
 * that starts with the default one.
 */
#include "core/EditorRecord.h"

#include "core/DBSectionArray.h"
#include "core/SectionCatalogue.h"

#include <wx/intl.h>

EditorRecord* EditorRecord::Get(const wxString& text)
{
    static EditorRecord record;
    // A pointer kept from an earlier call shows the new name too.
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
    sections.Add(vex::NewSection(vex::Section::kEditorAbout));
    sections.Add(vex::NewSection(vex::Section::kEditorDisclaimer));
    sections.Add(vex::NewSection(vex::Section::kEditorLegalNotices));
    sections.Add(vex::NewSection(vex::Section::kEditorHelp));
    return true;
}
