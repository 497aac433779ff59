#ifndef VEX_WORLD_LANGUAGE_H
#define VEX_WORLD_LANGUAGE_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"

#include <wx/string.h>

#include <cstdint>

class Nation;

// One language of the game world. Every per-language name entry belongs to
// a language, and lang_db.dat holds one block of names per language, whose
// position the language record remembers. A language carries its own name.
class Language : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Language)

public:
    Language() = default;
    ~Language() override;

    bool GetName(wxString& name) const override;
    // Every field but the name gets its default.
    bool CreateNew() override;
    // The same body in every data version and in client_db.dat.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kLanguage; }
    bool MatchesName(const wxString& text) const override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kLanguageDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kLanguage; }

    wxString GetNameText() const { return m_name.ToWxString(); }
    void SetName(const wxString& name) { m_name = name; }
    int8_t GetInfluence() const { return m_influence; }
    void SetInfluence(int8_t value) { m_influence = value; }
    int8_t GetDifficulty() const { return m_difficulty; }
    void SetDifficulty(int8_t value) { m_difficulty = value; }
    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation.Set(nation); }

    // Where this language's block began in the lang_db.dat last saved; the
    // save sets it as it writes the block.
    int32_t GetFileOffset() const { return m_fileOffset; }
    void SetFileOffset(int32_t offset) { m_fileOffset = offset; }

private:
    CompactString m_name;
    int8_t m_nameByte = 0;
    int32_t m_fileOffset = 0;
    int8_t m_influence = 0;
    int8_t m_difficulty = 0;
    int16_t m_values[3] = {};
    RecordRef<Nation> m_nation;
};

#endif
