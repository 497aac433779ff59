#include "core/BaseDatabaseTable.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBRecordArray.h"
#include "core/DatabaseProgress.h"
#include "core/DatabaseRecord.h"

#include <wx/intl.h>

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
    return GetCount() == 0 && stream.WriteInt32(0);
}

bool BaseDatabaseTable::ReadKeptLanguageEntries(BufferedDataInputStream& stream, KeptLanguageSection&)
{
    return BaseDatabaseTable::ReadLanguageEntries(stream, nullptr);
}

bool BaseDatabaseTable::WriteKeptLanguageEntries(BufferedDataOutputStream& stream, const KeptLanguageSection&)
{
    return BaseDatabaseTable::WriteLanguageEntries(stream, nullptr);
}

Filter BaseDatabaseTable::GetDefaultFilter() const
{
    static const Filter empty;
    return empty;
}

void BaseDatabaseTable::Search(const Filter& fixedFilter, const Filter& searchFilter,
                               DBRecordArray& results, DatabaseProgress* progress) const
{
    results.Clear();
    const uint32_t count = GetCount();
    if (progress != nullptr) {
        progress->SetMessage(_("Searching"));
        progress->BeginPart(static_cast<int32_t>(count));
    }
    for (uint32_t i = 0; i < count; ++i) {
        DatabaseRecord* record = GetRecord(static_cast<int32_t>(i));
        if (record == nullptr || !record->IsSearchable())
            continue;
        if (fixedFilter.Matches(record) && searchFilter.Matches(record))
            results.Add(record);
        if (progress != nullptr)
            progress->StepPart();
    }
}
