#ifndef VEX_WORLD_REGIONLANG_H
#define VEX_WORLD_REGIONLANG_H

#include "core/CompactString.h"
#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"
#include "core/StringArray.h"

#include <wx/string.h>

// A region's name and extra names in one language. The editor shows the
// region's built-in name instead; these are kept and written back.
class RegionLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(RegionLang)

public:
    explicit RegionLang(Language* language) : LangDBRecord(language) {}
    ~RegionLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    wxString GetName() const { return m_name.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    StringArray& GetExtraNames() { return m_extraNames; }
    const StringArray& GetExtraNames() const { return m_extraNames; }

private:
    CompactString m_name;
    StringArray m_extraNames;
};

#endif
