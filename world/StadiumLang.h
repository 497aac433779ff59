#ifndef VEX_WORLD_STADIUMLANG_H
#define VEX_WORLD_STADIUMLANG_H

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

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }

private:
    wxString m_name;
    int8_t m_byte = 0;
};

#endif
