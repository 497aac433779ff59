/*
 * Reads and writes a language reference and then a 32-bit offset, stopping if the first fails;
 * ResolveLanguage passes the reference to the database.
 */
#include "core/LanguageIndex.h"

#include "core/Database.h"
#include "world/Language.h"

bool LanguageIndex::Read(BufferedDataInputStream& stream)
{
    return m_language.Read(stream) && stream.ReadUInt32(m_offset);
}

bool LanguageIndex::Write(BufferedDataOutputStream& stream)
{
    return m_language.WriteUniqueId(stream) && stream.WriteUInt32(m_offset);
}

Language* LanguageIndex::ResolveLanguage(Database& database)
{
    return database.ResolveLanguageIDPointer(m_language);
}
