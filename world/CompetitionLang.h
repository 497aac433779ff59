#ifndef VEX_WORLD_COMPETITIONLANG_H
#define VEX_WORLD_COMPETITIONLANG_H

#include "core/CompactString.h"
#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"

#include <wx/string.h>

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;

// A competition's names in one language, stored in lang_db.dat. The byte
// after each of the first two names has no editor and is written back as
// read.
class CompetitionLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(CompetitionLang)

public:
    explicit CompetitionLang(Language* language) : LangDBRecord(language) {}
    ~CompetitionLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    wxString GetName() const { return m_name.ToWxString(); }
    wxString GetShortName() const { return m_shortName.ToWxString(); }
    wxString GetThreeLetterName() const { return m_threeLetterName.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    void SetShortName(const wxString& name) { m_shortName = name; }
    void SetThreeLetterName(const wxString& name) { m_threeLetterName = name; }
    // Whether one of the names, lower-cased and folded, contains the search
    // text (already in that form).
    bool MatchesName(const wxString& search) const;

private:
    CompactString m_name;
    CompactString m_shortName;
    CompactString m_threeLetterName;
    int8_t m_nameByte = 0;
    int8_t m_shortNameByte = 0;
};

#endif
