/*
 * Gives a stage its name in the current language, for display and for searching. The names come
 * from the language entry, while the old text and value pairs are read from earlier files and not
 * written again.
 */
#include "people/StageName.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/FourCC.h"
#include "core/SectionCatalogue.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(StageName, 200)

bool StageName::CreateNew()
{
    // Only the values are reset here; the texts are left as they are.
    for (OldField& field : m_oldFields)
        field.value = 0;
    return DatabaseRecord::CreateNew();
}

bool StageName::Read(BufferedDataInputStream& stream)
{
    // The pairs lie ahead of the base record's data, so they must be consumed for the base read to
    // start at the right place.
    if (stream.GetDataVersion() <= kLastOldFieldsVersion) {
        for (OldField& field : m_oldFields) {
            field.text.clear();
            if (!stream.ReadString(field.text) || !stream.ReadInt8(field.value))
                return false;
        }
    }
    return DatabaseRecord::Read(stream);
}

bool StageName::Write(BufferedDataOutputStream& stream)
{
    return DatabaseRecord::Write(stream);
}

bool StageName::GetName(wxString& name) const
{
    // Without an entry for the current language the name is left untouched.
    const StageNameLang* entry = GetCurrentLanguageEntry();
    if (entry == nullptr)
        return false;
    // A stage name given only its short or plural form is shown by it.
    name = entry->GetName();
    if (name.empty())
        name = entry->GetShortName();
    if (name.empty())
        name = entry->GetPluralName();
    // True even when all three forms are empty: the result tells that an entry exists, not that it
    // has text.
    return true;
}

bool StageName::MatchesName(const wxString& text) const
{
    // All three forms are searched, so a stage shown by its full name is also found by its short
    // or plural one.
    const StageNameLang* entry = GetCurrentLanguageEntry();
    return entry != nullptr && (NameContainsSearch(entry->GetName(), text) ||
                                NameContainsSearch(entry->GetShortName(), text) ||
                                NameContainsSearch(entry->GetPluralName(), text));
}

bool StageName::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kStageNameDetails));
    return true;
}

uint32_t StageName::GetDefaultSection() const
{
    return vex::Section::kStageNameDetails;
}

uint32_t StageName::GetImageCode() const
{
    return vex::RecordImage::kStageName;
}
