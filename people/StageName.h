#ifndef VEX_PEOPLE_STAGENAME_H
#define VEX_PEOPLE_STAGENAME_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordTypes.h"
#include "people/StageNameLanguageArray.h"
#include "world/LanguageEntries.h"

#include <wx/string.h>

#include <cstdint>

// A name with a short form and a plural in every language of the database,
// shown in the current language.
//
// On file: three pairs of a string and a signed byte that only files of
// data version 1041 or lower carry (read and dropped), then the trailer;
// the names live in lang_db.dat.
class StageName : public DatabaseRecord, public LanguageEntries<StageNameLang, StageNameLanguageArray>
{
    VEX_DECLARE_POOLED(StageName)

public:
    static constexpr uint16_t kLastOldFieldsVersion = 1041;

    StageName() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // The current language's name; false without an entry for it.
    bool GetName(wxString& name) const override;
    int GetRecordType() const override { return vex::RecordType::kStageName; }
    // The current language's name, short name or plural contains the text.
    bool MatchesName(const wxString& text) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override;
    uint32_t GetImageCode() const override;

private:
    struct OldField
    {
        wxString text;
        int8_t value = 0;
    };

    OldField m_oldFields[3];
};

#endif
