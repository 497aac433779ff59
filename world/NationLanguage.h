#ifndef VEX_WORLD_NATIONLANGUAGE_H
#define VEX_WORLD_NATIONLANGUAGE_H

#include "core/PoolAllocator.h"
#include "core/Propertied.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class Language;
class ReferenceVisitor;

// One language spoken in a nation, with the share of the people who speak
// it. A row of the nation's languages list: 'lang' and 'perc'.
class NationLanguage : public Propertied
{
    VEX_DECLARE_POOLED(NationLanguage)

public:
    NationLanguage() = default;
    ~NationLanguage() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    void LinkUp(DatabaseTables& database);

    Language* GetLanguage() const { return m_language.Get(); }
    void SetLanguage(Language* language) { m_language = language; }
    int8_t GetPercentage() const { return m_percentage; }
    void SetPercentage(int8_t percentage) { m_percentage = percentage; }

private:
    RecordRef<Language> m_language;
    int8_t m_percentage = 0;
};

#endif
