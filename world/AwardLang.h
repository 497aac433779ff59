#ifndef VEX_WORLD_AWARDLANG_H
#define VEX_WORLD_AWARDLANG_H

#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"

#include <wx/string.h>

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;

// An award's names in one language, stored in lang_db.dat. The byte after
// each name has no editor and is written back as read.
class AwardLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(AwardLang)

public:
    explicit AwardLang(Language* language) : LangDBRecord(language) {}
    ~AwardLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    const wxString& GetName() const { return m_name; }
    const wxString& GetShortName() const { return m_shortName; }
    void SetName(const wxString& name) { m_name = name; }
    void SetShortName(const wxString& name) { m_shortName = name; }

private:
    wxString m_name;
    int8_t m_nameByte = 0;
    wxString m_shortName;
    int8_t m_shortNameByte = 0;
};

#endif
