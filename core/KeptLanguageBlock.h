#ifndef VEX_CORE_KEPTLANGUAGEBLOCK_H
#define VEX_CORE_KEPTLANGUAGEBLOCK_H

#include "core/LangDBRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// One table's entries of a kept block, by the unique ID of the record each
// belongs to.
using KeptLanguageSection = std::unordered_map<int32_t, std::unique_ptr<LangDBRecord>>;

// The names of a lang_db.dat block whose language is not in the database.
// No record can show them, so they stay out of the records and are only
// written back: a record keeps its entry while it exists, a record added
// since gets an empty one.
class KeptLanguageBlock
{
public:
    explicit KeptLanguageBlock(size_t tables) : m_sections(tables) {}

    // The section of the table at that place in the block order.
    KeptLanguageSection& GetSection(size_t table) { return m_sections.at(table); }
    const KeptLanguageSection& GetSection(size_t table) const { return m_sections.at(table); }

private:
    std::vector<KeptLanguageSection> m_sections;
};

#endif
