#ifndef VEX_WORLD_STADIUMLANG_H
#define VEX_WORLD_STADIUMLANG_H

#include "core/CompactString.h"
#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"

#include <wx/string.h>

#include <cstdint>

// A stadium's name in one language, and a byte kept and written back.
class StadiumLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(StadiumLang)

public:
    explicit StadiumLang(Language* language) : LangDBRecord(language) {}
    ~StadiumLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    wxString GetName() const { return m_name.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    // Whether one of the names, lower-cased and folded, contains the search
    // text (already in that form).
    bool MatchesName(const wxString& search) const;

private:
    CompactString m_name;
    int8_t m_byte = 0;
};

#endif
