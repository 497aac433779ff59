#ifndef VEX_WORLD_LANGUAGEINDEX_H
#define VEX_WORLD_LANGUAGEINDEX_H

#include "core/KeptLanguageBlock.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>
#include <memory>

class DatabaseTables;
class Language;

// One entry of the lang_db.dat index: a language and where its block starts.
// On file: the language's unique ID (-1 none), then the u32 offset. An
// entry whose ID names no language of the database keeps the ID and, once
// the load kept it, its block's names, and writes both back.
class LanguageIndex : public Streamable
{
public:
    LanguageIndex() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // Turns the stored unique ID into the language, or null.
    Language* ResolveLanguage(DatabaseTables& database);

    Language* GetLanguage() const { return m_language.Get(); }
    void SetLanguage(Language* language) { m_language.Set(language); }
    uint32_t GetOffset() const { return m_offset; }
    void SetOffset(uint32_t offset) { m_offset = offset; }

    // The unique ID read from the file.
    int32_t GetStoredId() const { return m_storedId; }
    // The names of the block of an entry without a language; null when
    // they were not read (one language loaded, or the block unreadable).
    const KeptLanguageBlock* GetKeptBlock() const { return m_kept.get(); }
    void SetKeptBlock(std::unique_ptr<KeptLanguageBlock> block) { m_kept = std::move(block); }

private:
    RecordRef<Language> m_language;
    uint32_t m_offset = 0;
    int32_t m_storedId = -1;
    std::unique_ptr<KeptLanguageBlock> m_kept;
};

#endif
