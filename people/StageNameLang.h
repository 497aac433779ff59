#ifndef VEX_PEOPLE_STAGENAMELANG_H
#define VEX_PEOPLE_STAGENAMELANG_H

#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"

#include <wx/string.h>

#include <cstdint>

// A stage name in one language: the name, its short form and its plural,
// each followed on file by a signed byte that is written back as read.
class StageNameLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(StageNameLang)

public:
    explicit StageNameLang(Language* language) : LangDBRecord(language) {}

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetShortName() const { return m_shortName; }
    void SetShortName(const wxString& name) { m_shortName = name; }
    const wxString& GetPluralName() const { return m_pluralName; }
    void SetPluralName(const wxString& name) { m_pluralName = name; }

private:
    wxString m_name;
    int8_t m_nameValue = 0;
    wxString m_shortName;
    int8_t m_shortNameValue = 0;
    wxString m_pluralName;
    int8_t m_pluralNameValue = 0;
};

#endif
