/*
 * Reads, writes and resolves one entry of the language index.
 */
#include "world/LanguageIndex.h"

#include "core/DatabaseTables.h"
#include "world/Language.h"

bool LanguageIndex::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadInt32(m_storedId) || !stream.ReadUInt32(m_offset))
        return false;
    m_language.SetPending(m_storedId);
    return true;
}

bool LanguageIndex::Write(BufferedDataOutputStream& stream)
{
    const Language* language = m_language.Get();
    // A resolved language supplies its own ID. Otherwise the stored one goes back unchanged: an
    // unmatched 57 is written as 57, and an entry never read writes -1.
    return stream.WriteInt32(language != nullptr ? language->GetUniqueID() : m_storedId) &&
           stream.WriteUInt32(m_offset);
}

Language* LanguageIndex::ResolveLanguage(DatabaseTables& database)
{
    return database.ResolveLanguageIDPointer(m_language);
}
