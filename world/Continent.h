#ifndef VEX_WORLD_CONTINENT_H
#define VEX_WORLD_CONTINENT_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "world/ContinentLang.h"
#include "world/ContinentLanguageArray.h"
#include "world/LanguageEntries.h"

#include <wx/string.h>

#include <cstdint>

// A continent with its federation: three bytes kept as read, its regional
// strength, and its names in every language.
class Continent : public DatabaseRecord, public LanguageEntries<ContinentLang, ContinentLanguageArray>
{
    VEX_DECLARE_POOLED(Continent)

public:
    Continent() = default;
    ~Continent() override;

    bool GetName(wxString& name) const override;
    bool CreateNew() override;
    // The same body in every data version and in client_db.dat.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return vex::RecordType::kContinent; }
    // Any name of the current language's entry, its other names included.
    bool MatchesName(const wxString& text) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kContinentDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kPlace; }

    // The current language's name, or a shared empty text without an entry.
    wxString GetCurrentName() const;
    float GetRegionalStrength() const { return m_regionalStrength; }
    void SetRegionalStrength(float value) { m_regionalStrength = value; }

private:
    uint8_t m_bytes[3] = {};
    float m_regionalStrength = 0.0f;
};

#endif
