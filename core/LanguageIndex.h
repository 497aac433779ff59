#ifndef VEX_CORE_LANGUAGEINDEX_H
#define VEX_CORE_LANGUAGEINDEX_H

#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class Database;
class Language;

// One entry of the lang_db.dat index: a language and where its block starts.
// On file: the language's unique ID (-1 none), then the u32 offset.
class LanguageIndex : public Streamable
{
public:
    LanguageIndex() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // Turns the stored unique ID into the language, or null.
    Language* ResolveLanguage(Database& database);

    Language* GetLanguage() const { return m_language.Get(); }
    void SetLanguage(Language* language) { m_language.Set(language); }
    uint32_t GetOffset() const { return m_offset; }
    void SetOffset(uint32_t offset) { m_offset = offset; }

private:
    RecordRef<Language> m_language;
    uint32_t m_offset = 0;
};

#endif
