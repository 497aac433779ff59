#ifndef VEX_WORLD_NATIONLANG_H
#define VEX_WORLD_NATIONLANG_H

#include "core/CompactString.h"
#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"
#include "core/StringArray.h"

#include <wx/string.h>

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;

// A nation's names in one language, stored in lang_db.dat: the name, the
// short name shown in lists, the three-letter name and the nationality.
// The byte after each of the first two names and the extra names have no
// editor and are written back as read.
class NationLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(NationLang)

public:
    explicit NationLang(Language* language) : LangDBRecord(language) {}
    ~NationLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    wxString GetName() const { return m_name.ToWxString(); }
    wxString GetShortName() const { return m_shortName.ToWxString(); }
    wxString GetThreeLetterName() const { return m_threeLetterName.ToWxString(); }
    wxString GetNationalityName() const { return m_nationalityName.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    void SetShortName(const wxString& name) { m_shortName = name; }
    void SetThreeLetterName(const wxString& name) { m_threeLetterName = name; }
    void SetNationalityName(const wxString& name) { m_nationalityName = name; }
    // Whether one of the names, lower-cased and folded, contains the search
    // text (already in that form).
    bool MatchesName(const wxString& search) const;
    const StringArray& GetExtraNames() const { return m_extraNames; }

private:
    CompactString m_name;
    CompactString m_shortName;
    CompactString m_threeLetterName;
    CompactString m_nationalityName;
    StringArray m_extraNames;
    int8_t m_nameByte = 0;
    int8_t m_shortNameByte = 0;
};

#endif
