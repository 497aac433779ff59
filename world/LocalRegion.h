#ifndef VEX_WORLD_LOCALREGION_H
#define VEX_WORLD_LOCALREGION_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "world/LanguageEntries.h"
#include "world/LocalRegionLang.h"
#include "world/LocalRegionLanguageArray.h"

class Language;
class Nation;

// A region inside a nation, tied to that nation and a language. The editor
// only loads and saves local regions: they have no name of their own, no
// properties beyond the base ones and no page.
class LocalRegion : public DatabaseRecord, public LanguageEntries<LocalRegionLang, LocalRegionLanguageArray>
{
    VEX_DECLARE_POOLED(LocalRegion)

public:
    LocalRegion() = default;
    ~LocalRegion() override;

    // The same body in every data version and in client_db.dat.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kLocalRegion; }

    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation.Set(nation); }
    Language* GetLanguage() const { return m_language.Get(); }
    void SetLanguage(Language* language) { m_language.Set(language); }

private:
    RecordRef<Nation> m_nation;
    RecordRef<Language> m_language;
};

#endif
