#ifndef VEX_WORLD_CLUBLANG_H
#define VEX_WORLD_CLUBLANG_H

#include "core/CompactString.h"
#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"

#include <wx/string.h>

#include <cstdint>

class Language;

// A club's names in one language, stored in that language's block of
// lang_db.dat.
class ClubLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(ClubLang)
public:
    explicit ClubLang(Language* language)
        : LangDBRecord(language)
    {
    }
    ~ClubLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    wxString GetName() const { return m_name.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    wxString GetShortName() const { return m_shortName.ToWxString(); }
    void SetShortName(const wxString& name) { m_shortName = name; }
    wxString GetSixLetterName() const { return m_sixLetterName.ToWxString(); }
    void SetSixLetterName(const wxString& name) { m_sixLetterName = name; }
    wxString GetNickname() const { return m_nickname.ToWxString(); }
    void SetNickname(const wxString& name) { m_nickname = name; }
    wxString GetNickname2() const { return m_nickname2.ToWxString(); }
    void SetNickname2(const wxString& name) { m_nickname2 = name; }
    // Whether a non-empty one of the five names, lower-cased and folded,
    // contains the search text (already in that form).
    bool MatchesName(const wxString& search) const;

private:
    CompactString m_name;
    CompactString m_shortName;
    CompactString m_sixLetterName;
    CompactString m_nickname;
    CompactString m_nickname2;
    int8_t m_nameByte = 0;
    int8_t m_shortNameByte = 0;
    int8_t m_sixLetterNameByte = 0;
    int8_t m_nicknameByte = 0;
};

#endif
