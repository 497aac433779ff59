/*
 * Supplies defaults for the tables: Read and Write forward to Load and Save with null progress,
 * and the language sections accept only a count of zero.
 */
#include "core/BaseDatabaseTable.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

bool BaseDatabaseTable::Read(BufferedDataInputStream& stream)
{
    return Load(stream, nullptr);
}

bool BaseDatabaseTable::Write(BufferedDataOutputStream& stream)
{
    return Save(stream, nullptr);
}

bool BaseDatabaseTable::ReadLanguageEntries(BufferedDataInputStream& stream, Language*)
{
    int32_t count = -1;
    return stream.ReadInt32(count) && count == 0;
}

bool BaseDatabaseTable::WriteLanguageEntries(BufferedDataOutputStream& stream, Language*)
{
    // The count is tested first, so a table with records fails before anything is written.
    return GetCount() == 0 && stream.WriteInt32(0);
}

bool BaseDatabaseTable::ReadKeptLanguageEntries(BufferedDataInputStream& stream, KeptLanguageSection&)
{
    // The qualified call bypasses virtual dispatch, so an override never receives this null
    // language.
    return BaseDatabaseTable::ReadLanguageEntries(stream, nullptr);
}

bool BaseDatabaseTable::WriteKeptLanguageEntries(BufferedDataOutputStream& stream, const KeptLanguageSection&)
{
    return BaseDatabaseTable::WriteLanguageEntries(stream, nullptr);
}
