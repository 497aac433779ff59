#ifndef VEX_WORLD_CLUBLANG_H
#define VEX_WORLD_CLUBLANG_H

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

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetShortName() const { return m_shortName; }
    void SetShortName(const wxString& name) { m_shortName = name; }
    const wxString& GetSixLetterName() const { return m_sixLetterName; }
    void SetSixLetterName(const wxString& name) { m_sixLetterName = name; }
    const wxString& GetNickname() const { return m_nickname; }
    void SetNickname(const wxString& name) { m_nickname = name; }
    const wxString& GetNickname2() const { return m_nickname2; }
    void SetNickname2(const wxString& name) { m_nickname2 = name; }

private:
    wxString m_name;
    int8_t m_nameByte = 0;
    wxString m_shortName;
    int8_t m_shortNameByte = 0;
    wxString m_sixLetterName;
    int8_t m_sixLetterNameByte = 0;
    wxString m_nickname;
    int8_t m_nicknameByte = 0;
    wxString m_nickname2;
};

#endif
