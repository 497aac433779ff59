#ifndef VEX_WORLD_REGION_H
#define VEX_WORLD_REGION_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordTypes.h"
#include "world/LanguageEntries.h"
#include "world/RegionLang.h"
#include "world/RegionLanguageArray.h"

#include <wx/string.h>

#include <cstdint>

// A part of the world above the level of a nation ("Central Europe"), named
// by the editor's built-in name for its unique ID. Its per-language entries
// are kept and written back only.
class Region : public DatabaseRecord, public LanguageEntries<RegionLang, RegionLanguageArray>
{
    VEX_DECLARE_POOLED(Region)

public:
    Region() = default;
    ~Region() override;

    // The built-in name, empty for an ID without one.
    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    // client_db.dat leaves out the reserved byte.
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return vex::RecordType::kRegion; }
    bool MatchesName(const wxString& text) const override;

    // Names the region by its unique ID (1 "Africa" to 22 "Southern
    // Africa"); any other ID leaves the name as it was.
    void SetBuiltInName();
    wxString GetBuiltInName() const { return m_builtInName.ToWxString(); }

private:
    CompactString m_builtInName;
};

#endif
